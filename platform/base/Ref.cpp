/*
 * Counts references and deletes an object when its last one goes. The pool keeps borrowed pointers
 * to references it will drop later; neither the counter nor the pool is synchronised.
 */
#include "platform/base/Ref.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a released object");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

// Takes over a reference without retaining, so an object added twice is released twice.
void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    // Swapping first keeps the loop valid when a destructor autoreleases something.
    objects.swap(objects_);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

size_t AutoreleasePool::size() const { return objects_.size(); }

}  // namespace engine
