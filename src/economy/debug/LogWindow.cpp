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

// Text is measured only when it is drawn, so lines are broken by their length. One that is too wide shrinks to fit.
constexpr std::size_t BYTES_PER_LINE = 48;
constexpr float LINE_HEIGHT = 28.0f;
constexpr float ROW_PADDING = 16.0f;
constexpr float ROW_GAP = 6.0f;

/// Breaks at spaces, and inside a word as long as a line, such as an address or a JSON text.
std::string BreakLines(std::string_view text) {
    std::string broken;
    std::size_t lineStart = 0;
    for (const char byte : text) {
        const bool startsLetter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        if (broken.size() - lineStart >= BYTES_PER_LINE && startsLetter) {
            const std::size_t space = broken.rfind(' ');
            lineStart = space != std::string::npos && space > lineStart ? space + 1 : broken.size();
            broken.insert(lineStart++, 1, '\n');
        }
        broken += byte;
        if (byte == '\n')
            lineStart = broken.size();
    }
    return broken;
}

} // namespace

void LogWindow::LineView::SetData(const Log::Line& line) {
    row.Need<Image>().color = ToolMgr::HexToColor(LEVEL_COLORS[static_cast<std::size_t>(line.level)]);
    std::string text = BreakLines(line.text);
    const auto lines = std::ranges::count(text, '\n') + 1;
    row.Need<Text>("txtLine").SetText(std::move(text));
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
