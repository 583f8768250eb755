/*
 * Reads relic.csv into rows of text fields and converts single fields to numbers or file names
 * when they are asked for. A relic's number is its position after the header lines, and the store
 * keys are built from that number, so inserting or reordering rows would hand saved progress to
 * other relics. Rows with problems are logged but kept, because dropping one would shift the
 * numbers after it.
 */
#include <cstdlib>

#include "animals/RelicRowCheck.h"
#include "foundation/GameManager.h"
#include "foundation/TextToInt.h"
#include "foundation/TruncateToInt.h"
#include "platform/base/Log.h"
#include "platform/store/FileUtils.h"
#include "scene/HelloWorldScene.h"

namespace {
constexpr const char* kRelicTableFile = "relic.csv";
constexpr int kHeaderLines = 2;

void logRow(const HelloWorldScene::RelicRow& row) {
    engine::logDebug("%s.", engine::printable(row.front()).c_str());
    for (const std::string& field : row) engine::logDebug("  %s", engine::printable(field).c_str());
}
}  // namespace

void HelloWorldScene::loadRelicCSV() {
    relicTable.clear();
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(kRelicTableFile);
    const std::vector<std::string> lines = GameManager::split(text, "\r\n");
    for (size_t i = kHeaderLines; i < lines.size(); ++i) {
        RelicRow row = GameManager::split(lines[i], ",");
        // A blank line, or the empty piece after the last line break, ends the table.
        if (row.front().empty()) break;
        logRow(row);
        // The row is not in the table yet, so the table's size is the number this relic is about
        // to get.
        for (const std::string& problem : relicRowProblems(row)) {
            engine::log("%s: relic %zu %s", kRelicTableFile, relicTable.size(), problem.c_str());
        }
        relicTable.push_back(std::move(row));
    }
    if (relicTable.empty()) engine::log("%s: no relic rows; the relic draws have nothing to pick", kRelicTableFile);
}

int HelloWorldScene::getRelicCount() const { return static_cast<int>(relicTable.size()); }

bool HelloWorldScene::isRelicNumber(int relic) const { return relic >= 0 && relic < getRelicCount(); }

// The reference points into relicTable or at a static empty string, so it must not be kept across
// a loadRelicCSV. An unknown relic, a negative column and a row that is too short read like an
// empty field.
const std::string& HelloWorldScene::getRelicField(int relic, int column) const {
    static const std::string kEmpty;
    if (!isRelicNumber(relic) || column < 0) return kEmpty;
    const RelicRow& row = relicTable[relic];
    return column < static_cast<int>(row.size()) ? row[column] : kEmpty;
}

int HelloWorldScene::getRelicGrade(int relic) const { return textToInt(getRelicField(relic, 3)); }

// Turns a percentage into whole tenths of a percent: "2.5" gives 25, while "0.05" gives 0.5 and is
// cut to 0. A missing field gives 0.
int HelloWorldScene::getRelicWeight(int relic) const {
    const double percent = std::strtod(getRelicField(relic, 4).c_str(), nullptr);
    return truncateToInt(percent * 10);
}

std::string HelloWorldScene::getRelicIconFile(int relic) const {
    const std::string& stem = getRelicField(relic, 2);
    if (!isPlainIconStem(stem)) {
        engine::log("%s: relic %d has no usable icon stem \"%s\"", kRelicTableFile, relic,
                    engine::printable(stem).c_str());
        return "";
    }
    return "res/ui-icons/" + stem + ".png";
}

// An empty field means the relic has no effect of this kind, which callers can tell apart from a
// written 0. The kinds sit in consecutive columns, so their order has to match the file.
std::optional<int> HelloWorldScene::getRelicEffectValue(int relic, int kind) const {
    if (kind < 0 || kind >= RELIC_EFFECT_KIND_COUNT) return std::nullopt;
    const std::string& field = getRelicField(relic, RELIC_FIRST_EFFECT_COLUMN + kind);
    if (field.empty()) return std::nullopt;
    return textToInt(field);
}
