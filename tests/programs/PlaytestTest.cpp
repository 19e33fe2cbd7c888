/*
 * Runs playtest scripts in two ways. The fixture tests hand a script to RunScript with the fixture
 * itself as the game and compare the answers, the clicks and the logged errors. The program tests
 * start playtest as a separate process and judge its exit code, output and files. Start has to
 * come before AddButton, which hangs its buttons under a window that must already be shown. State
 * carries over from one Answers call to the next within a test.
 */
#include "support/PlayTest.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/save/SqliteSave.h"
#include "playtest/Script.h"
#include "support/Process.h"
#include "support/SavedValues.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace lapfield {
namespace {

using testing::HasSubstr;

class PlaytestScript : public PlayTest {
protected:
    std::string Answers(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream answers;
        RunScript(*this, script, answers);
        return answers.str();
    }

    /// A labelled button over everything else, at an offset from the screen's centre.
    void AddButton(const std::string& label, Vec2 position) {
        Object& object = Object::Create("btnProbe", &Shown("UIRoot/System"));
        object.Layout().sizeDelta = {100, 100};
        object.SetAnchoredPosition(position);
        object.Add<lapfield::Text>().SetText(label);
        // The label is captured by value because the handler outlives this call, while callers
        // pass a temporary string.
        object.Add<Button>().onClick.Connect(object, [this, label] { clicks += label; });
    }

    std::string clicks;
};

TEST_F(PlaytestScript, TapsGoThroughHitTesting) {
    Start();
    AddButton("a", {-200, 500});
    AddButton("b", {200, -500});
    AddButton("c", {200, -500});
    // The second tap aims at b, but c was added later at the same place and takes it. The last tap
    // lands on a: its centre is 175, 167 from the top left, and 0.23 and 0.125 of 750 by 1334
    // pixels are 172.5 and 166.75. The drag starts on a and ends elsewhere, so it clicks nothing,
    // which leaves "aca".
    Answers("tap System/btnProbe\n tap btnProbe[1]\n\n# b lies under c\ntap 0.23 0.125\ndrag 0.23 0.125 0.5 0.5");
    EXPECT_EQ(clicks, "aca");
}

TEST_F(PlaytestScript, SceneObjectsAreAimedAtThroughTheCamera) {
    Start();
    Object& box = Object::Create("Probe");
    const Ray ray = Camera::Main()->ScreenPointToRay({150, 1000});
    // The object sits 9 below the ray and its collider 9 above the object, so only aiming at the
    // collider's centre gives the right answer. Rays count pixels from the bottom and answers from
    // the top: 1334 - 1000 = 334.
    box.SetPosition(ray.origin + ray.direction * 80.0f - UP * 9.0f);
    box.Add<BoxCollider>().centre = UP * 9.0f;
    EXPECT_EQ(Answers("tree Probe"), "Probe 150 334 0 0\n");
}

TEST_F(PlaytestScript, AnswersEachQuestionOnOneLine) {
    // As a double, 0.1f is 0.10000000149, yet the answer must read 0.1. The line breaks in the
    // values must come back escaped, or one answer would take two lines.
    Seed({{"whole", 3}, {"real", double{0.1f}}, {"two words", "a\nb"}});
    Start();
    AddButton("one\ntwo", {-200, 500});
    EXPECT_EQ(Answers("get whole\nget real\nget two words\nget missing\ntext btnProbe\ntree btnProbe"),
              "3\n0.1\na\\nb\nnone\none\\ntwo\nUIRoot/System/btnProbe 125 117 100 100 \"one\\ntwo\"\n");
    EXPECT_THAT(Answers("open GameOverWindow\nwindows"), testing::EndsWith("GameOverWindow\n"));
}

TEST_F(PlaytestScript, TheWallClockFollowsWaitAwayAndRestart) {
    Start();
    const auto storedTime = [this](const char* key) {
        return static_cast<double>(std::stoll(StoredText(key).value()));
    };
    const double start = storedTime("OpenTimeKey");
    EXPECT_NEAR(start, static_cast<double>(config.now), 2);
    Answers("wait 10\naway 300");
    // The quit time is noted on leaving, so it holds the 10 s waited but not the 300 s away. The
    // restart then notes 10 + 300 = 310, and the next opening comes at 310 + 5000 = 5310.
    EXPECT_NEAR(storedTime("QUIT_GAME_RECORD") - start, 10, 1);
    Answers("restart 5000");
    EXPECT_NEAR(storedTime("QUIT_GAME_RECORD") - start, 310, 1);
    EXPECT_NEAR(storedTime("OpenTimeKey") - start, 5310, 2);
}

TEST_F(PlaytestScript, AFailedCommandIsLoggedAndTheScriptGoesOn) {
    Start();
    AddButton("off screen", {0, 900});
    AddButton("hidden", {0, 0});
    Shown("btnProbe[1]").SetActive(false);
    for (const char* command : {"jump", "wait", "wait -1", "wait nan", "away 1e30", "tap", "tap Probe", "tap btnProbe",
                                "tap btnProbe[1]", "tap btnProbe[-1]", "tap 2 0", "drag 0 0 1", "open Nothing"}) {
        // The harmless question after each bad command shows that the command itself answers
        // nothing and that the script goes on.
        EXPECT_EQ(Answers(std::string(command) + "\nget missing"), "none\n");
        EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr(command)));
    }
    // A failed question still answers, with "error", so that answers stay in step with questions.
    EXPECT_EQ(Answers("text UIRoot\ntree Nothing"), "error\nerror\n");
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_EQ(clicks, "");
}

TEST_F(PlaytestScript, ABrokenSceneEndsTheStartAndSaysWhy) {
    for (const std::string file : {"Scenes/Main.yaml", "Scenes/Boot.yaml"}) {
        // The first text is malformed YAML; the second parses, but has a map where a list belongs.
        for (const char* content : {"children: [{", "children: {}"}) {
            assets.Write(file, content);
            EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file)));
            Crash();
            std::ignore = log.TakeErrors();
        }
    }
}

TEST(PlaytestProgram, TheSameSeedTimeAndScriptGiveTheSameGame) {
    const auto play = [] {
        // Each run gets a folder of its own, or the second would continue from the first one's
        // save.
        const TempFolder data;
        Process playtest({Program("playtest"), "--data-dir", data.Path(), "--seed", "5", "--now", "1750000000"},
                         "wait 20\ntap 0.8 0.5\naway 600\nwait 9\ntree\nrestart 90000\nwait 20\ntree");
        EXPECT_EQ(playtest.ExitCode(), 0) << playtest.Errors();
        return std::tuple(playtest.Output(), SavedValues(data), data.Read("events.jsonl"));
    };
    EXPECT_EQ(play(), play());
}

TEST(PlaytestProgram, DrawsWithoutADisplay) {
    const TempFolder folder;
    folder.Write("script",
                 "wait 1\nshot " + folder.Path() + "/shot.png\nrestart 0\nopen LoadingWindow\nwait 1\nstats\n");
    // The script is given as a file here, where the other tests feed it through the input.
    Process playtest({"--unset=DISPLAY", Program("playtest"), "--size", "300x512", folder.Path() + "/script"});
    ASSERT_EQ(playtest.ExitCode(), 0) << playtest.Errors();

    using namespace std::string_literals;
    // A PNG has 8 bytes of signature and 4 of chunk length before "IHDR". Width and height follow
    // with the high byte first: 0x012c is 300 and 0x0200 is 512. The s suffix keeps the zero bytes
    // in the string.
    EXPECT_EQ(folder.Read("shot.png").substr(12, 12), "IHDR\0\0\x01\x2c\0\0\x02\0"s);
    const auto stats = nlohmann::json::parse(playtest.Output());
    for (const char* name : {"objects", "triangles", "draw_calls", "draw_ms", "step_us"})
        EXPECT_GT(stats.at(name), 0) << name;
}

TEST(PlaytestProgram, FailsAndSaysWhy) {
    const TempFolder inUse;
    // Held open throughout the test, so that the case using this folder finds it taken.
    const SqliteSave otherGame(inUse.Path());
    struct Case {
        std::string option, script, reason;
    };
    for (const auto& [option, script, reason] : std::vector<Case>{
             {"--debug", "tap Nothing", "Nothing is not shown"},
             {"--remote-config=file:///missing", "wait 1", "Failed Done"},
             {"--data-dir=" + inUse.Path(), "", "already running"},
             {"--size=0x0", "", "WxH"},
             {"--language=fr", "", "en, zh or ko"},
         }) {
        Process playtest({Program("playtest"), option}, script);
        EXPECT_NE(playtest.ExitCode(), 0) << option;
        EXPECT_THAT(playtest.Errors(), HasSubstr(reason));
        EXPECT_EQ(playtest.Output(), "");
    }
}

} // namespace
} // namespace lapfield
