#pragma once
#include <cstdint>
#include <string>

#include "foundation/BigNum.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzResources.h"
#include "platform/base/Ref.h"
#include "platform/store/FileUtils.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/BigNumForm.h"

// A main scene that is only constructed (no start-up), for the table loaders and the stored records.
inline engine::RefPtr<HelloWorldScene> bareScene() {
    engine::RefPtr<HelloWorldScene> scene(new HelloWorldScene());
    scene->release();  // the pointer keeps it
    return scene;
}

// The shipped table `name` (under assets/res) as a resource of the fuzz folder, once.
inline void putShippedTable(const std::string& name) {
    const std::string bytes = engine::FileUtils::getStringFromFullPath(std::string(MQ_SOURCE_DIR) + "/assets/res/" + name);
    if (bytes.empty()) std::abort();
    putResource(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The herd's life bonus keeps a big number in its normal form, whatever the table and the store hold.
inline void checkLifeBonus(const HelloWorldScene& scene) {
    BigNum life;
    life.setNumFromFullNumberByDotSplitString("7.654.321");
    scene.applyAnimalEffect(&life);
    FUZZ_CHECK(normalFormFault(life).empty());
}
