// shots: takes the same pictures of a late game every time, and compares two sets of them pixel by pixel.
#include "engine/core/Log.h"
#include "framework/windows/WindowMgr.h"
#include "platform/graphics/Bitmap.h"
#include "playtest/Driver.h"
#include "playtest/SampleSaves.h"
#include "playtest/SavedGame.h"
#include "world/PerWorld.h"
#include "world/stations/WorldMgr.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

using namespace lapfield;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t SEED = 1;
constexpr std::int64_t NOW = 1'750'000'000;
constexpr int ROAD_LEVELS = 3;
constexpr int GRADES_PER_ROAD_LEVEL = 15;

/// Long enough for a window to finish opening.
constexpr double OPENING_SECONDS = 2.0;

struct Size {
    int width;
    int height;
};

/// A game on a fixed seed and clock, warmed up and with nothing open over the world.
class Game : public SavedGame {
public:
    // The settings must all be in place before WarmUp, which starts the game with them.
    // CloseDialogs comes last because it needs a running game.
    Game(StoredValues save, Size size) : SavedGame(std::move(save)) {
        config.seed = SEED;
        config.now = NOW;
        config.noAds = true;
        config.size = glm::ivec2(size.width, size.height);
        WarmUp();
        CloseDialogs();
    }
};

/// The player's level decides how wide a world's road is. Without the super manager it stays where it is.
StoredValues AtRoadLevel(int world, int roadLevel) {
    StoredValues save = EverythingBought(world);
    save.erase("SUPER_MANAGER_TIME");
    // Road level 1 sits at the world's first grade and each further level 15 grades higher. World
    // 2 at road level 3 gives WORLD_LEVEL * 2 + 30.
    save["Grade"] = WorldMgr::WORLD_LEVEL * world + GRADES_PER_ROAD_LEVEL * (roadLevel - 1);
    save[fmt::format("Road{}", world)] = roadLevel;
    return save;
}

// Files are named by size and subject, such as "1280x720-world0-road1.png". Compare pairs pictures
// by file name alone, so sets taken at different sizes have no names in common.
void Take(const fs::path& folder, Size size) {
    fs::create_directories(folder);
    const std::string prefix = fmt::format("{}x{}", size.width, size.height);
    const auto file = [&](const std::string& name) {
        return (folder / fmt::format("{}-{}.png", prefix, name)).string();
    };

    for (int world = 0; world < WORLD_COUNT; ++world) {
        // Each picture gets a game of its own, which is warmed up, photographed and destroyed
        // within this one statement. No state passes from one road level to the next.
        for (int road = 1; road <= ROAD_LEVELS; ++road)
            Game(AtRoadLevel(world, road), size).Shot(file(fmt::format("world{}-road{}", world, road)));
    }

    // From here on a single game serves all pictures, so what one window does to it can show in
    // later ones. The order of WINDOW_CLASSES is therefore part of the result.
    Game game(EverythingBought(), size);
    game.Tap("TopPanel/btnNewCar");
    game.Wait(OPENING_SECONDS);
    game.Shot(file("showroom"));

    for (const char* window : WINDOW_CLASSES) {
        // If an earlier window has left the game stopped, it is started again, since the remaining
        // pictures need it running.
        if (!game.IsRunning())
            game.Start();
        // Closes the window of the previous round, which would otherwise still be open in this
        // picture.
        game.CloseDialogs();
        try {
            game.Open(window);
        } catch (const CommandError& error) {
            // A window that cannot be opened costs only its own picture. If the other set has that
            // picture, Compare reports it as being in one folder only.
            Log::Error("{}: {}", window, error.what());
            continue;
        }
        game.Wait(OPENING_SECONDS);
        game.Shot(file(window));
    }
}

std::optional<Bitmap> Load(const fs::path& file) {
    auto bitmap = Bitmap::FromSurface(IMG_Load(file.c_str()));
    if (!bitmap)
        Log::Error("Cannot read {}: {}", file.string(), IMG_GetError());
    return bitmap;
}

// Looks only at the folder itself and not below it, so the default diff folder inside AFTER_DIR is
// not compared as well. A folder that does not exist makes the iterator throw, which ends the
// program through the handler of main.
std::set<std::string> Pictures(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            names.insert(entry.path().filename().string());
    }
    return names;
}

/// The later picture, faded, with the differing pixels in full red.
Bitmap Difference(const Bitmap& after, const std::vector<bool>& differs) {
    // The flags must be in the order of the pixels, with one for each of them.
    Bitmap picture = after;
    for (std::size_t index = 0; index < picture.pixels.size(); ++index) {
        Pixel& pixel = picture.pixels[index];
        if (differs[index]) {
            pixel = {255, 0, 0, 255};
        } else {
            // Squeezes each colour into 160 to 223: 0 becomes 160, and 255 becomes 160 + 63. That
            // fits a byte and stays pale, so the red stands out. Alpha, the fourth channel, is
            // left alone.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(160 + pixel[channel] / 4);
        }
    }
    return picture;
}

/// True when every picture is in both folders with the same pixels.
bool Compare(const fs::path& before, const fs::path& after, const fs::path& differences) {
    const std::set<std::string> earlier = Pictures(before);
    const std::set<std::string> later = Pictures(after);
    // The union of both sets, so that a picture missing on either side is noticed. Being a set, it
    // also gives the report in order of name.
    std::set<std::string> names = earlier;
    names.insert(later.begin(), later.end());
    int same = 0;
    int different = 0;
    for (const std::string& name : names) {
        if (!earlier.contains(name) || !later.contains(name)) {
            fmt::print("{}: only in {}\n", name, earlier.contains(name) ? before.string() : after.string());
            ++different;
            continue;
        }
        const auto first = Load(before / name);
        const auto second = Load(after / name);
        // Load has already logged the reason. An unreadable picture counts as different, so it
        // cannot pass for a match.
        if (!first || !second) {
            ++different;
            continue;
        }
        // Must come before the pixel loop, which uses one index for both pictures and is only
        // right when their sizes agree.
        if (first->width != second->width || first->height != second->height) {
            fmt::print("{}: {}x{} against {}x{}\n", name, first->width, first->height, second->width, second->height);
            ++different;
            continue;
        }
        std::vector<bool> differs(first->pixels.size());
        int count = 0;
        // The box starts inside out, so the first differing pixel sets all four sides. Differences
        // at (5, 7) and (9, 3) end as x 5..9 and y 3..7.
        int left = first->width, top = first->height, right = -1, bottom = -1;
        for (int y = 0; y < first->height; ++y) {
            for (int x = 0; x < first->width; ++x) {
                const std::size_t index = static_cast<std::size_t>(y) * first->width + x;
                const Pixel& a = first->pixels[index];
                const Pixel& b = second->pixels[index];
                // Only red, green and blue are compared. Pixels that differ in alpha alone count
                // as the same.
                if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2])
                    continue;
                differs[index] = true;
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Leaves before the report, as the box is still inside out when nothing differs.
        if (count == 0) {
            ++same;
            continue;
        }
        ++different;
        // Made only once there is a difference to save, so two equal sets leave no folder behind.
        fs::create_directories(differences);
        fmt::print("{}: {} pixels differ, within x {}..{}, y {}..{} from the top left\n", name, count, left, right, top,
                   bottom);
        // A picture that cannot be saved ends the comparison at once, without the closing summary,
        // and the result is the same as for a difference.
        if (!Difference(*second, differs).SavePng((differences / name).string()))
            return false;
    }
    fmt::print("{} the same, {} different\n", same, different);
    return different == 0;
}

// "1280x720" passes. "1280x720px" does not, because reading the height stops before the end of the
// text and eof is not reached. Zero, negative and overflowing numbers are refused too.
std::optional<Size> ParseSize(const std::string& text) {
    Size size{};
    char by = 0;
    std::istringstream words(text);
    if (words >> size.width >> by >> size.height && by == 'x' && size.width > 0 && size.height > 0 && words.eof())
        return size;
    return std::nullopt;
}

constexpr const char* USAGE = R"(Usage:
  shots take OUT_DIR WIDTHxHEIGHT        every world at every road level, the showroom and every window
  shots compare BEFORE_DIR AFTER_DIR [DIFF_DIR]
                                         each picture that differs, with a picture of where (by default in
                                         AFTER_DIR/diff); fails when any differs
)";

} // namespace

int main(int argc, char** argv) try {
    Log::SetPrintLevel(Log::Level::Warning);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "take") {
        const auto size = ParseSize(arguments[2]);
        if (!size) {
            std::cerr << USAGE;
            return EXIT_FAILURE;
        }
        Take(arguments[1], *size);
        return EXIT_SUCCESS;
    }
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "compare") {
        const fs::path after = arguments[2];
        // The exit code is the verdict: success only when all pictures match. A difference and an
        // error give the same failure code, and the printed text tells them apart.
        return Compare(arguments[1], after, arguments.size() == 4 ? fs::path(arguments[3]) : after / "diff")
                   ? EXIT_SUCCESS
                   : EXIT_FAILURE;
    }
    std::cerr << USAGE;
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    // Also receives what the file system calls throw, such as for a folder that cannot be made or
    // listed.
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
