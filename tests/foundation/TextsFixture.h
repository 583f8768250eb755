#pragma once
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/media/FontCache.h"
#include "platform/runtime/Device.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace textstest {

// A running engine, a resource root and a key-value store in a fresh folder, an empty language sheet and the
// device set to English; everything is put back afterwards. Log lines are collected.
class TextsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FontCache::destroyInstance();
        deviceLanguage_ = engine::Device::getLanguage();
        engine::FileUtils::resetInstance();
        engine::FileUtils::getInstance().setResourceRoot(dir.path());
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(dir.file("store.sqlite")));
        engine::Device::setLanguage(engine::LanguageType::ENGLISH);
        GameManager::languageSheet.clear();
    }
    void TearDown() override {
        GameManager::languageSheet.clear();
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
        engine::Device::setLanguage(deviceLanguage_);
        engine::FontCache::destroyInstance();
        EngineTest::TearDown();
    }

    // Writes a file under the resource root, byte for byte.
    void writeAsset(const std::string& name, const std::string& bytes) {
        const std::string path = dir.file(name);
        engine::FileUtils::createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileUtils::writeStringToFile(bytes, path));
    }
    void loadSheet(const std::string& bytes) {
        writeAsset(GameManager::LANGUAGE_SHEET_FILE, bytes);
        GameManager::loadLanguageSheet();
    }

    testsupport::TempDir dir;
    testsupport::LogCapture logs;

private:
    engine::LanguageType deviceLanguage_ = engine::LanguageType::ENGLISH;
};

}  // namespace textstest
