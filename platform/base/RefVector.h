/*
 * A vector of raw pointers that holds one reference per entry, so an object listed twice is
 * retained twice. Adding retains and removing releases, which may destroy the object. Elements
 * must not be null, since they are dereferenced without a check.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/base/Ref.h"

namespace engine {

// An ordered list that retains its elements.
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : items_(o.items_) { retainAll(); }
    // The references move along with the pointers, so no count changes; the source ends up empty.
    RefVector(RefVector&& o) noexcept : items_(std::move(o.items_)) { o.items_.clear(); }
    // Taking the argument by value covers copy, move and self-assignment; the old elements are
    // released when `o` dies.
    RefVector& operator=(RefVector o) noexcept { items_.swap(o.items_); return *this; }
    ~RefVector() { clear(); }

    void pushBack(T* object) { object->retain(); items_.push_back(object); }
    void insert(size_t index, T* object) { object->retain(); items_.insert(items_.begin() + index, object); }
    // The entry leaves the list before the release, so a destructor that looks at the list won't
    // find a dying object.
    void popBack() { T* last = items_.back(); items_.pop_back(); last->release(); }
    void erase(size_t index) { T* o = items_[index]; items_.erase(items_.begin() + index); o->release(); }
    // Removes the first occurrence; a no-op when absent.
    void eraseObject(T* object) {
        auto it = std::find(items_.begin(), items_.end(), object);
        if (it == items_.end()) return;
        items_.erase(it);
        object->release();
    }
    // Retaining first keeps the object alive when it replaces itself.
    void replace(size_t index, T* object) { object->retain(); items_[index]->release(); items_[index] = object; }
    void clear() {
        std::vector<T*> old;
        // Emptied before releasing, so destructors that reach back see an empty list and cannot
        // disturb the loop.
        old.swap(items_);
        for (T* o : old) o->release();
    }

    // Throws `std::out_of_range` for a bad index; `front` and `back` need a non-empty list.
    T* at(size_t index) const { return items_.at(index); }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const T* object) const { return std::find(items_.begin(), items_.end(), object) != items_.end(); }
    long getIndex(const T* object) const {
        auto it = std::find(items_.begin(), items_.end(), object);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T*>& raw() const { return items_; }

private:
    void retainAll() { for (T* o : items_) o->retain(); }
    std::vector<T*> items_;
};

}  // namespace engine
