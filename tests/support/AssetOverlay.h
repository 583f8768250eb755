#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/FileBytes.h"

namespace testsupport {

// The staged assets, as the build links them.
inline std::string stagedAssets() { return std::string(MQ_BINARY_DIR) + "/assets"; }

// Makes `root` a resource root that shows the staged assets through links, except for `name` ("spine/x.atlas"),
// which it holds as a real file with `bytes`; the folders on its way become real folders of links. Nothing is
// copied, and the staged files are never written through a link. Repeat it for more files.
inline void overlayFile(const std::filesystem::path& root, const std::string& name, const std::string& bytes) {
    namespace fs = std::filesystem;
    fs::path from = stagedAssets(), to = root;
    const fs::path relative(name);
    for (const fs::path& part : relative) {
        fs::create_directories(to);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(from, ec)) {
            const fs::path link = to / entry.path().filename();
            if (!fs::exists(fs::symlink_status(link))) fs::create_symlink(entry.path(), link);
        }
        // A link made by an earlier call gives way to a real folder or file.
        if (fs::is_symlink(fs::symlink_status(to / part))) fs::remove(to / part);
        from /= part;
        to /= part;
    }
    writeBytes(to.string(), bytes);
}

}  // namespace testsupport
