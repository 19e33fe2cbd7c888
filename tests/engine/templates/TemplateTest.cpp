/*
 * Builds objects from YAML templates and checks how includes merge, how clones relate to their
 * original, and how mistakes are reported. Files that are to be included are first written to the
 * fixture's assets, while Build takes the text of the outermost template directly. Errors gather
 * in the log, where a test takes them out and compares them with the expected file and line.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using TemplateTest = EngineTest;
using testing::ElementsAre;
using testing::StartsWith;

// Names come in sibling order, so the tests can check the position of a child as well as its
// presence.
std::vector<std::string> ChildNames(const Object& object) {
    std::vector<std::string> names;
    for (const Object* child : object.Children())
        names.push_back(child->Name());
    return names;
}

TEST_F(TemplateTest, AnIncludeIsOverriddenFieldByFieldWithoutChangingTheOriginal) {
    assets.Write("Frame.yaml", R"(
children:
  Root:
    children:
      list: {size: [10, 20], GridLayoutGroup: {cellSize: [1, 2], spacing: [3, 4]}}
      close: {}
      extra: {}
)");
    // Keys may be paths into the included tree. Root/list changes an existing child, Root/extra is
    // taken out, and Root/icon is new and goes in front of close instead of at the end.
    Object& window = Build(R"(
include: Frame
children:
  Root/list: {GridLayoutGroup: {spacing: 9}}
  Root/extra: remove
  Root/icon: {before: close}
)");
    EXPECT_THAT(ChildNames(window.Need("Root")), ElementsAre("list", "icon", "close"));
    EXPECT_EQ(window.Need<GridLayoutGroup>("Root/list").cellSize, Vec2(1.0f, 2.0f));
    // A single number fills both components, so 9 becomes (9, 9), while the cellSize beside it
    // keeps its included value.
    EXPECT_EQ(window.Need<GridLayoutGroup>("Root/list").spacing, Vec2(9.0f));
    // Building Frame afresh shows that the override above did not leak into the included template.
    EXPECT_EQ(Build("include: Frame").Need<GridLayoutGroup>("Root/list").spacing, Vec2(3.0f, 4.0f));
}

TEST_F(TemplateTest, ACloneIsAFreshCopyThatKeepsTheOriginalsActiveFlag) {
    Object& row = Build("children: {row: {children: {label: {}}}}").Need("row");
    row.SetActive(false);
    Object& copy = row.Clone(row.Parent());
    // The flag was changed after the build, so the copy follows the object's present state and not
    // its template.
    EXPECT_FALSE(copy.IsActive());
    EXPECT_NE(copy.Find("label"), nullptr);
    EXPECT_THAT(ChildNames(*row.Parent()), ElementsAre("row", "row"));
}

TEST_F(TemplateTest, EveryMistakeIsReportedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"colour: red", "unknown key \"colour\""},
        {"Gadget: {}", "unknown component \"Gadget\""},
        {"CanvasGroup: {alfa: 1}", "unknown key \"alfa\""},
        {"CanvasGroup: {alpha: .nan}", "expected a number"},
        {"position: [1, 2, 3, 4]", "expected a list of 3 numbers"},
        {"layer: Sky", "\"Sky\" is no Layer"},
        {"anchor: up", "\"up\" is no side or corner"},
        {"active: true", "\"active\" is given twice"},
        {"include: Nowhere", "cannot include \"Nowhere\""},
        {"children: {a/b: {}}", "the path \"a/b\" leads nowhere"},
        {"children: [a]", "expected a map"},
        {"tag: a: b", "illegal map value"},
    };
    int number = 0;
    for (const auto& [mistake, message] : cases) {
        Build("active: true\n" + mistake);
        // Built templates are numbered from 1 in the order they are built, so the counter must
        // rise once per Build. Exactly one error is expected for each mistake.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(fmt::format("Built{}.yaml:2: {}", ++number, message)));
    }
}

TEST_F(TemplateTest, AnIncludeCycleIsCutAndBlamedOnTheFileThatClosesIt) {
    assets.Write("A.yaml", "children: {b: {include: B}}");
    assets.Write("B.yaml", "\ninclude: A");
    // The cycle costs just the include that closes it, so b is still built.
    EXPECT_NE(Build("include: A").Find("b"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("B.yaml:2: ")));
}

} // namespace
} // namespace lapfield
