/*
 * Turns skeleton and atlas JSON into checked SkeletonData, with names resolved to indices so that
 * SkeletonPose can index without searching. A bad field ends the parse through fail, and
 * parseSkeleton and parseAtlas turn the FieldError into false and a reason. Order matters: the
 * atlas and the bones must be there before the slots, and bones and slots before the animations,
 * because the later readers look up names in what was stored earlier. The path strings handed from
 * reader to reader name the field in those errors. loadSkeletonData adds file reading, the atlas
 * texture and logging.
 */
#include "platform/media/SkeletonLoader.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/media/JsonFields.h"
#include "platform/media/TextureCache.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {

using rapidjson::Value;
using namespace json;

// An image with no atlas region to draw still shows where it is: a steady colour made from the region's name.
Color4B flatColorForName(const std::string& name) {
    // Each byte is mixed in and the product wraps at 32 bits, so the result depends on the name
    // alone and stays the same from run to run. The unsigned char keeps bytes above 127 from being
    // sign-extended.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Maps a hash byte to 64..224, which avoids very dark and very bright channels: 0 gives 64,
    // 128 gives 64 + 80 = 144, 255 gives 224.
    auto channel = [&](int shift) { return static_cast<unsigned char>(64 + ((hash >> shift) & 0xff) * 160 / 255); };
    return {channel(0), channel(8), channel(16), 255};
}

// Zero passes. The value comes back unchanged, so the check can wrap a read inside a larger
// expression.
float nonNegative(float value, const std::string& where) {
    if (value < 0) fail(where, "must not be negative");
    return value;
}

// Bones and slots are found by name later on, so a missing name and an empty one are both errors.
std::string nonEmptyName(const Value& object, const std::string& where) {
    std::string name = asString(require(object, "name", where), memberPath(where, "name"));
    if (name.empty()) fail(memberPath(where, "name"), "empty");
    return name;
}

// Skeletons and atlases are a few levels deep; a deeper file is damaged.
constexpr int kMaxNesting = 32;

// json::parse reports a problem as text, and an empty string means success. The root is checked to
// be an object here, so the readers can look up members in it straight away.
void parseDocument(const std::string& text, rapidjson::Document& doc) {
    if (std::string problem = json::parse(text, kMaxNesting, doc); !problem.empty()) fail("", problem);
    asObject(doc, "the file");
}

// "scale": a number for both axes or [x, y].
void readBoneScale(const Value& bone, const std::string& where, BoneData& out) {
    const Value* scale = find(bone, "scale");
    // Without the field, BoneData's defaults of 1 and 1 stay.
    if (!scale) return;
    std::string path = memberPath(where, "scale");
    if (scale->IsArray()) {
        if (scale->Size() != 2) fail(path, "expected [x, y]");
        // Negative factors are accepted. These are ratios, not lengths, so the loader's own scale
        // is not applied to them.
        out.scaleX = asFloat((*scale)[0], indexPath(path, 0));
        out.scaleY = asFloat((*scale)[1], indexPath(path, 1));
    } else {
        out.scaleX = out.scaleY = asFloat(*scale, path);
    }
}

void readBones(const Value& root, float scale, SkeletonData& out) {
    const Value& bones = asArray(require(root, "bones", ""), "bones");
    for (rapidjson::SizeType i = 0; i < bones.Size(); ++i) {
        std::string where = indexPath("bones", i);
        const Value& bone = asObject(bones[i], where);
        BoneData data;
        data.name = nonEmptyName(bone, where);
        // The new bone is not in the list yet, so this finds earlier bones only.
        if (out.findBone(data.name) >= 0) fail(memberPath(where, "name"), "repeats \"" + data.name + "\"");
        if (const Value* parent = find(bone, "parent")) {
            std::string parentName = asString(*parent, memberPath(where, "parent"));
            // For the same reason a bone that names itself or a later bone as parent fails. A
            // parent's index is therefore smaller than its child's, which rules out cycles and
            // lets SkeletonPose::build place the bones in one forward pass.
            data.parent = out.findBone(parentName);
            if (data.parent < 0) fail(memberPath(where, "parent"), "no earlier bone \"" + parentName + "\"");
        }
        // Positions are lengths and take the scale; the rotation is an angle and does not.
        data.x = getFloat(bone, "x", where, 0) * scale;
        data.y = getFloat(bone, "y", where, 0) * scale;
        data.rotation = getFloat(bone, "rotation", where, 0);
        readBoneScale(bone, where, data);
        out.bones.push_back(std::move(data));
    }
}

// A circle has no type of its own: it is stored as an ellipse with equal width and height. The
// switch in readShape therefore needs the original type string as well.
AttachmentType attachmentType(const std::string& type, const std::string& where) {
    if (type == "rectangle") return AttachmentType::Rectangle;
    if (type == "ellipse" || type == "circle") return AttachmentType::Ellipse;
    if (type == "polygon") return AttachmentType::Polygon;
    if (type == "image") return AttachmentType::Image;
    // No return follows because fail does not come back: it throws.
    fail(where, "unknown type \"" + type + "\"");
}

void readShape(const Value& attachment, const std::string& type, const std::string& where, float scale,
               const AtlasData& atlas, AttachmentData& out) {
    // The sign is checked before scaling, so the error concerns the number as it stands in the
    // file.
    auto dimension = [&](const char* key, float fallback) {
        return nonNegative(getFloat(attachment, key, where, fallback), memberPath(where, key)) * scale;
    };
    auto requiredDimension = [&](const char* key) {
        // The dimension lambda would quietly take its fallback for an absent key, so presence is
        // checked first.
        require(attachment, key, where);
        return dimension(key, 0);
    };
    // Needs out.type already set by readAttachment.
    switch (out.type) {
    case AttachmentType::Rectangle:
        out.width = requiredDimension("width");
        out.height = requiredDimension("height");
        break;
    case AttachmentType::Ellipse:
        if (type == "circle") {
            // A radius of 5 at scale 2 becomes 10 after scaling, so width and height are 20.
            out.width = out.height = 2 * requiredDimension("radius");
        } else {
            out.width = requiredDimension("width");
            out.height = requiredDimension("height");
        }
        break;
    case AttachmentType::Polygon: {
        std::string path = memberPath(where, "points");
        const Value& points = asArray(require(attachment, "points", where), path);
        // The list is flat, x and y in turn, so three points take six numbers. The even count also
        // keeps the read of points[i + 1] in range.
        if (points.Size() < 6 || points.Size() % 2 != 0) fail(path, "expected x, y pairs of at least 3 points");
        for (rapidjson::SizeType i = 0; i < points.Size(); i += 2)
            out.points.emplace_back(asFloat(points[i], indexPath(path, i)) * scale,
                                    asFloat(points[i + 1], indexPath(path, i + 1)) * scale);
        break;
    }
    case AttachmentType::Image: {
        // A region the atlas lacks is not an error: the index stays -1 and the attachment is drawn
        // in its flat colour. Only the region's name is required.
        out.region = asString(require(attachment, "region", where), memberPath(where, "region"));
        out.regionIndex = -1;
        const AtlasRegion* region = atlas.findRegion(out.region);
        // findRegion points into this same vector, so the difference is the index. An index,
        // unlike the pointer, still holds in the copy of the atlas kept in SkeletonData.
        if (region) out.regionIndex = static_cast<int>(region - atlas.regions.data());
        // Set even when the region is found, because the atlas may have no texture, and
        // SkeletonPose::build then falls back to this colour.
        out.flatColor = flatColorForName(out.region);
        // Unscaled region pixels are skeleton units at scale 1.
        out.width = dimension("width", region ? region->rect.size.width : 0);
        // A size in the file wins over the region's, and both are scaled: a region 64 pixels high
        // at scale 0.5 gives 32. With neither, the height is 0.
        out.height = dimension("height", region ? region->rect.size.height : 0);
        break;
    }
    }
}

AttachmentData readAttachment(const std::string& name, const Value& value, const std::string& where, float scale,
                              const AtlasData& atlas) {
    const Value& attachment = asObject(value, where);
    AttachmentData out;
    out.name = name;
    std::string type = asString(require(attachment, "type", where), memberPath(where, "type"));
    // The type has to be stored before readShape, which switches on it.
    out.type = attachmentType(type, memberPath(where, "type"));
    out.x = getFloat(attachment, "x", where, 0) * scale;
    out.y = getFloat(attachment, "y", where, 0) * scale;
    out.rotation = getFloat(attachment, "rotation", where, 0);
    out.color = getColor(attachment, "color", where, Color4B::WHITE);
    readShape(attachment, type, where, scale, atlas, out);
    return out;
}

BlendFunc slotBlend(const Value& slot, const std::string& where) {
    // A slot without the field blends normally; another spelling is an error rather than a silent
    // default.
    std::string blend = getString(slot, "blend", where, "normal");
    if (blend == "normal") return BlendFunc::ALPHA_NON_PREMULTIPLIED;
    if (blend == "additive") return BlendFunc::ADDITIVE;
    fail(memberPath(where, "blend"), "expected \"normal\" or \"additive\"");
}

void readSlots(const Value& root, float scale, const AtlasData& atlas, SkeletonData& out) {
    const Value* slots = find(root, "slots");
    // Slots are optional, unlike bones: a skeleton without them loads and has nothing to draw.
    if (!slots) return;
    asArray(*slots, "slots");
    for (rapidjson::SizeType i = 0; i < slots->Size(); ++i) {
        std::string where = indexPath("slots", i);
        const Value& slot = asObject((*slots)[i], where);
        SlotData data;
        data.name = nonEmptyName(slot, where);
        if (out.findSlot(data.name) >= 0) fail(memberPath(where, "name"), "repeats \"" + data.name + "\"");
        std::string boneName = asString(require(slot, "bone", where), memberPath(where, "bone"));
        // Needs readBones to have finished. Unlike a bone's parent, the slot's bone may stand
        // anywhere in the list.
        data.bone = out.findBone(boneName);
        if (data.bone < 0) fail(memberPath(where, "bone"), "no bone \"" + boneName + "\"");
        data.color = getColor(slot, "color", where, Color4B::WHITE);
        data.blend = slotBlend(slot, where);
        if (const Value* attachments = find(slot, "attachments")) {
            std::string path = memberPath(where, "attachments");
            for (const auto& member : asObject(*attachments, path).GetObject()) {
                std::string name(member.name.GetString(), member.name.GetStringLength());
                // The JSON parser keeps repeated members, so a name can turn up twice in one
                // object and has to be caught here. Other slots may use the same name, as the
                // search covers this slot alone.
                if (data.findAttachment(name) >= 0) fail(path, "repeats \"" + name + "\"");
                std::string at = memberPath(path, name.c_str());
                data.attachments.push_back(readAttachment(name, member.value, at, scale, atlas));
            }
        }
        // Resolved after the attachments are read, since it refers to one of them by name. An
        // absent field and an explicit null both leave -1, so the slot starts with nothing shown.
        if (const Value* shown = find(slot, "attachment"); shown && !shown->IsNull()) {
            std::string name = asString(*shown, memberPath(where, "attachment"));
            data.attachment = data.findAttachment(name);
            if (data.attachment < 0) fail(memberPath(where, "attachment"), "no attachment \"" + name + "\"");
        }
        out.slots.push_back(std::move(data));
    }
}

// Keys are [time, value...] with times from 0, never decreasing. Calls `read(key, path)` for the values.
template <class ReadValues>
void readKeys(const Value& keys, const std::string& where, size_t valueCount, std::vector<float>& times,
              ReadValues read) {
    // Appends one time per key and leaves the values to the callback, which must append exactly
    // one entry per call. Sampling uses one index for both vectors, so they have to stay the same
    // length.
    asArray(keys, where);
    for (rapidjson::SizeType i = 0; i < keys.Size(); ++i) {
        std::string path = indexPath(where, i);
        const Value& key = asArray(keys[i], path);
        // The time takes the first place, so a translate key with two values has three elements.
        if (key.Size() != valueCount + 1)
            fail(path, "expected [time" + std::string(valueCount == 1 ? ", value]" : ", values...]") + " with " +
                           std::to_string(valueCount) + (valueCount == 1 ? " value" : " values"));
        float time = nonNegative(asFloat(key[0], indexPath(path, 0)), indexPath(path, 0));
        // Equal times are allowed and make a jump: with keys at 1, 1 and 2, sampling at 1 starts
        // from the second. A step backwards would break the binary search used for sampling.
        if (!times.empty() && time < times.back()) fail(indexPath(path, 0), "earlier than the key before");
        times.push_back(time);
        read(key, path);
    }
}

// The scale applies to each value of the key, so it is the skeleton's scale for lengths and 1 for
// angles and factors.
template <size_t N>
void readCurve(const Value& timeline, const char* key, const std::string& where, float scale, KeyCurve<N>& out) {
    const Value* keys = find(timeline, key);
    // An absent channel leaves the curve empty, and SkeletonPose::apply then does not touch that
    // property.
    if (!keys) return;
    readKeys(*keys, memberPath(where, key), N, out.times, [&](const Value& k, const std::string& path) {
        std::array<float, N> values;
        // Values start at element 1, after the time.
        for (size_t c = 0; c < N; ++c)
            values[c] = asFloat(k[static_cast<rapidjson::SizeType>(c + 1)], indexPath(path, c + 1)) * scale;
        out.values.push_back(values);
    });
}

void readColorKeys(const Value& timeline, const std::string& where, KeyCurve<4>& out) {
    const Value* keys = find(timeline, "color");
    if (!keys) return;
    // A colour counts as one value in the file though the curve has four channels, hence 1 and not
    // 4 as the count.
    readKeys(*keys, memberPath(where, "color"), 1, out.times, [&](const Value& k, const std::string& path) {
        Color4B c = asColor(k[1], indexPath(path, 1));
        // Channels are kept as floats so that blending between two keys does not round to whole
        // steps.
        out.values.push_back({float(c.r), float(c.g), float(c.b), float(c.a)});
    });
}

void readAttachmentKeys(const Value& timeline, const std::string& where, const SlotData& slot, AttachmentKeys& out) {
    const Value* keys = find(timeline, "attachment");
    if (!keys) return;
    readKeys(*keys, memberPath(where, "attachment"), 1, out.times, [&](const Value& k, const std::string& path) {
        // A null in the file hides the slot from that key on, which is stored as -1. A name must
        // belong to this slot's own attachments, because the index is used in that slot's list.
        int index = -1;
        if (!k[1].IsNull()) {
            std::string name = asString(k[1], indexPath(path, 1));
            index = slot.findAttachment(name);
            if (index < 0) fail(indexPath(path, 1), "no attachment \"" + name + "\" in slot \"" + slot.name + "\"");
        }
        out.attachments.push_back(index);
    });
}

// Times within a channel never decrease, so the last entry of each is its latest. Channels without
// keys are passed over, and an animation with no keys at all gives 0.
float lastKeyTime(const SkeletonAnimationData& animation) {
    float last = 0;
    auto see = [&](const std::vector<float>& times) { if (!times.empty()) last = std::max(last, times.back()); };
    for (const auto& t : animation.bones) { see(t.translate.times); see(t.rotate.times); see(t.scale.times); }
    for (const auto& t : animation.slots) { see(t.color.times); see(t.attachment.times); }
    return last;
}

// The skeleton must already hold its bones and slots: timelines store their indices, and
// attachment keys are checked against the slot's attachments.
SkeletonAnimationData readAnimation(const std::string& name, const Value& value, const std::string& where,
                                    float scale, const SkeletonData& skeleton) {
    const Value& animation = asObject(value, where);
    SkeletonAnimationData out;
    out.name = name;
    if (const Value* bones = find(animation, "bones")) {
        std::string path = memberPath(where, "bones");
        for (const auto& member : asObject(*bones, path).GetObject()) {
            std::string boneName(member.name.GetString(), member.name.GetStringLength());
            std::string at = memberPath(path, boneName.c_str());
            BoneTimeline timeline;
            timeline.bone = skeleton.findBone(boneName);
            if (timeline.bone < 0) fail(at, "no such bone");
            const Value& keys = asObject(member.value, at);
            // Translations are distances and take the scale. Rotations are degrees and scale keys
            // are factors, so both are read with 1.
            readCurve(keys, "translate", at, scale, timeline.translate);
            readCurve(keys, "rotate", at, 1, timeline.rotate);
            readCurve(keys, "scale", at, 1, timeline.scale);
            out.bones.push_back(std::move(timeline));
        }
    }
    if (const Value* slots = find(animation, "slots")) {
        std::string path = memberPath(where, "slots");
        for (const auto& member : asObject(*slots, path).GetObject()) {
            std::string slotName(member.name.GetString(), member.name.GetStringLength());
            std::string at = memberPath(path, slotName.c_str());
            SlotTimeline timeline;
            timeline.slot = skeleton.findSlot(slotName);
            if (timeline.slot < 0) fail(at, "no such slot");
            const Value& keys = asObject(member.value, at);
            readColorKeys(keys, at, timeline.color);
            readAttachmentKeys(keys, at, skeleton.slots[static_cast<size_t>(timeline.slot)], timeline.attachment);
            out.slots.push_back(std::move(timeline));
        }
    }
    std::string durationPath = memberPath(where, "duration");
    const Value* duration = find(animation, "duration");
    // A duration in the file wins even when it is shorter than the keys. Otherwise the last key
    // sets it: bone keys up to 1.5 and slot keys up to 2 give 2. This has to come after both
    // timeline blocks, as it reads what they stored.
    out.duration = duration ? nonNegative(asFloat(*duration, durationPath), durationPath) : lastKeyTime(out);
    return out;
}

void readAnimations(const Value& root, float scale, SkeletonData& out) {
    const Value* animations = find(root, "animations");
    if (!animations) return;
    for (const auto& member : asObject(*animations, "animations").GetObject()) {
        std::string name(member.name.GetString(), member.name.GetStringLength());
        if (out.findAnimation(name)) fail("animations", "repeats \"" + name + "\"");
        // The animation is complete before it is appended, so readAnimation can read from out
        // while out is the object being filled.
        out.animations.push_back(readAnimation(name, member.value, memberPath("animations", name.c_str()), scale, out));
    }
}

void readSize(const Value& root, float scale, SkeletonData& out) {
    const Value* size = find(root, "size");
    // The size is optional; without it the Size member keeps its default value.
    if (!size) return;
    asArray(*size, "size");
    if (size->Size() != 2) fail("size", "expected [width, height]");
    out.size = Size(nonNegative(asFloat((*size)[0], "size[0]"), "size[0]") * scale,
                    nonNegative(asFloat((*size)[1], "size[1]"), "size[1]") * scale);
}

// The first image attachment whose region the atlas lacks, for the log.
const AttachmentData* firstUnknownRegion(const SkeletonData& skeleton) {
    for (const auto& slot : skeleton.slots)
        for (const auto& attachment : slot.attachments)
            if (attachment.type == AttachmentType::Image && attachment.regionIndex < 0) return &attachment;
    return nullptr;
}

// Gives an empty string for a refused name, an unreadable file and an empty file alike. Each case
// has logged its line by then, so callers test for empty and do not log again.
std::string readResource(const std::string& name, const char* what) {
    // The name is checked before it reaches the file system.
    if (!FileUtils::isSafeResourceName(name)) {
        log("skeleton: refused %s name \"%s\" (absolute or with \"..\")", what, name.c_str());
        return {};
    }
    std::string text = FileUtils::getInstance().getStringFromFile(name);
    if (text.empty()) log("skeleton: cannot read %s \"%s\"", what, name.c_str());
    return text;
}

}  // namespace

bool parseSkeleton(const std::string& text, float scale, const AtlasData& atlas, SkeletonData& out,
                   std::string& error) {
    try {
        rapidjson::Document doc;
        parseDocument(text, doc);
        // Everything is built in a local object and moved out at the end, so a failed parse leaves
        // out as it was.
        SkeletonData data;
        // Copied before the slots are read, so that region indices refer to the atlas the skeleton
        // itself carries.
        data.atlas = atlas;
        readSize(doc, scale, data);
        readBones(doc, scale, data);
        // Bones come first, then slots, then animations, as each refers to the one before by name.
        readSlots(doc, scale, data.atlas, data);
        readAnimations(doc, scale, data);
        out = std::move(data);
        return true;
    } catch (const FieldError& e) {
        error = e.what();
        return false;
    }
}

bool parseAtlas(const std::string& text, AtlasData& out, std::string& error) {
    try {
        rapidjson::Document doc;
        parseDocument(text, doc);
        AtlasData data;
        data.image = asString(require(doc, "image", ""), "image");
        // The image name comes from the file's content, so it gets the same check as the names
        // passed to readResource.
        if (!FileUtils::isSafeResourceName(data.image)) fail("image", "not a resource name (absolute or with \"..\")");
        const Value& regions = asObject(require(doc, "regions", ""), "regions");
        for (const auto& member : regions.GetObject()) {
            AtlasRegion region;
            // Taking the length along keeps a name with a zero byte in it whole.
            region.name.assign(member.name.GetString(), member.name.GetStringLength());
            std::string where = memberPath("regions", region.name.c_str());
            const Value& value = asObject(member.value, where);
            std::string rectPath = memberPath(where, "rect");
            const Value& rect = asArray(require(value, "rect", where), rectPath);
            if (rect.Size() != 4) fail(rectPath, "expected [x, y, width, height]");
            // Pixels stay unscaled here: texCoords divides them by the image's size, and readShape
            // applies the scale when it takes a default size from them.
            float r[4];
            for (rapidjson::SizeType i = 0; i < 4; ++i)
                r[i] = nonNegative(asFloat(rect[i], indexPath(rectPath, i)), indexPath(rectPath, i));
            region.rect = Rect(r[0], r[1], r[2], r[3]);
            data.regions.push_back(std::move(region));
        }
        // The texture is still null at this point; loadSkeletonData fills it in. On failure out is
        // not touched.
        out = std::move(data);
        return true;
    } catch (const FieldError& e) {
        error = e.what();
        return false;
    }
}

std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& jsonName, const std::string& atlasName,
                                                      float scale) {
    std::string json = readResource(jsonName, "skeleton");
    // Without a skeleton nothing can be shown, so this ends the load before the atlas is read.
    if (json.empty()) return nullptr;

    // Atlas trouble does not end the load. After a failed read or parse this stays empty, so image
    // attachments find no region and get flat colours.
    AtlasData atlas;
    if (!atlasName.empty()) {
        std::string atlasText = readResource(atlasName, "atlas");
        std::string error;
        if (atlasText.empty()) {
            // logged by readResource
        } else if (parseAtlas(atlasText, atlas, error)) {
            // The texture must be set before parseSkeleton below, which copies the atlas into the
            // result.
            atlas.texture = TextureCache::getInstance().addImage(atlas.image);  // a missing image is logged there
        } else {
            log("skeleton: atlas \"%s\" is not valid: %s", atlasName.c_str(), error.c_str());
        }
    }

    auto data = std::make_shared<SkeletonData>();
    std::string error;
    if (!parseSkeleton(json, scale, atlas, *data, error)) {
        log("skeleton: \"%s\" is not valid: %s", jsonName.c_str(), error.c_str());
        return nullptr;
    }
    // Logs only the first region not found, to keep it to one line. With no regions at all the
    // message is skipped, since each image attachment would miss and a failed atlas has already
    // been logged.
    if (const AttachmentData* unknown = firstUnknownRegion(*data); unknown && !atlas.regions.empty())
        log("skeleton: \"%s\" uses region \"%s\", which atlas \"%s\" lacks", jsonName.c_str(), unknown->region.c_str(),
            atlasName.c_str());
    // Handed out as pointer to const, so holders can share one skeleton without changing it
    // through that pointer.
    return data;
}

}  // namespace engine
