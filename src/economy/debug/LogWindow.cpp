#include "economy/debug/LogWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/util/ToolMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

/// By level.
constexpr std::array LEVEL_COLORS{"E6F4FD", "FFEDB8", "FFD3D5"};

// Text is measured only when it is drawn, so a row's height is an estimate. One that falls short shrinks the letters.
constexpr std::size_t BYTES_PER_LINE = 44;
constexpr float LINE_HEIGHT = 28.0f;
constexpr float ROW_PADDING = 16.0f;
constexpr float ROW_GAP = 6.0f;

} // namespace

void LogWindow::LineView::SetData(const Log::Line& line) {
    row.Need<Image>().color = ToolMgr::HexToColor(LEVEL_COLORS[static_cast<std::size_t>(line.level)]);
    row.Need<Text>("txtLine").SetText(line.text);
    const std::size_t lines = 1 + line.text.size() / BYTES_PER_LINE + std::ranges::count(line.text, '\n');
    row.Layout().sizeDelta.y = static_cast<float>(lines) * LINE_HEIGHT + ROW_PADDING;
}

void LogWindow::InitCtrl() {
    lines_.Bind(Owner().Need("Root/SR/content/line"), Owner().Need("Root/SR/content"));
    BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void LogWindow::OnOpen() {
    lines_.Show(Log::Recent());
    float height = ROW_GAP;
    for (const LineView& line : lines_) {
        line.row.SetAnchoredPosition({0.0f, -height});
        height += line.row.Layout().sizeDelta.y + ROW_GAP;
    }
    Owner().Need("Root/SR/content").Layout().sizeDelta.y = height;
    Owner().Need<ScrollRect>("Root/SR").SetVerticalPosition(0.0f);
}

} // namespace lapfield
