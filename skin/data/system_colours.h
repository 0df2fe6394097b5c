#pragma once
// System colours and metrics as the skin engine sees them. On Windows the platform layer
// answers from GetSysColor / GetSystemMetrics; tests and command-line tools use the fixed
// classic scheme below, so that their results do not depend on the desktop they run on.
#include <array>
#include <cstdint>
#include <utility>

namespace skin {

// Indices of the platform's system colour table (the numbers a skin's 0xFF0000nn colours use).
enum SysColourIndex : int {
    kSysScrollbar = 0,
    kSysBackground = 1,
    kSysActiveCaption = 2,
    kSysInactiveCaption = 3,
    kSysMenu = 4,
    kSysWindow = 5,
    kSysWindowFrame = 6,
    kSysMenuText = 7,
    kSysWindowText = 8,
    kSysCaptionText = 9,
    kSysActiveBorder = 10,
    kSysInactiveBorder = 11,
    kSysAppWorkspace = 12,
    kSysHighlight = 13,
    kSysHighlightText = 14,
    kSysButtonFace = 15,
    kSysButtonShadow = 16,
    kSysGrayText = 17,
    kSysButtonText = 18,
    kSysInactiveCaptionText = 19,
    kSysButtonHighlight = 20,
    kSys3dDarkShadow = 21,
    kSys3dLight = 22,
    kSysInfoText = 23,
    kSysInfoBackground = 24,
    kSysHotLight = 26,
    kSysGradientActiveCaption = 27,
    kSysGradientInactiveCaption = 28,
    kSysMenuHighlight = 29,
    kSysMenuBar = 30,
    kSysColourCount = 31,
};

// Indices of the system metrics the skin engine asks for (the platform's numbering).
enum SysMetricIndex : int {
    kMetricCxScreen = 0,
    kMetricCyScreen = 1,
    kMetricCxVScroll = 2,
    kMetricCyHScroll = 3,
    kMetricCyCaption = 4,
    kMetricCxBorder = 5,
    kMetricCyBorder = 6,
    kMetricCxDlgFrame = 7,
    kMetricCyDlgFrame = 8,
    kMetricCyVThumb = 9,
    kMetricCxHThumb = 10,
    kMetricCxIcon = 11,
    kMetricCyIcon = 12,
    kMetricCyMenu = 15,
    kMetricCyVScroll = 20,
    kMetricCxHScroll = 21,
    kMetricCxMin = 28,
    kMetricCyMin = 29,
    kMetricCxSize = 30,
    kMetricCySize = 31,
    kMetricCxFrame = 32,
    kMetricCyFrame = 33,
    kMetricCxEdge = 45,
    kMetricCyEdge = 46,
    kMetricCxSmIcon = 49,
    kMetricCySmIcon = 50,
    kMetricCySmCaption = 51,
    kMetricCxSmSize = 52,
    kMetricCySmSize = 53,
    kMetricCxMenuSize = 54,
    kMetricCyMenuSize = 55,
    kMetricCxMenuCheck = 71,
    kMetricCyMenuCheck = 72,
    kMetricCount = 100,
};

class ISystemMetrics {
  public:
    virtual ~ISystemMetrics() = default;
    // The current value of system colour `index` as a plain colour 0x00BBGGRR
    // (0 for an unknown index, as the platform answers).
    virtual std::uint32_t SysColour(int index) const = 0;
    // The current value of system metric `index` (0 for an unknown index).
    virtual int Metric(int index) const = 0;
};

// The Windows classic ("Windows Standard") scheme at 96 dots per inch. Values can be
// changed, so that a test can play a user's own scheme.
class ClassicSystemMetrics final : public ISystemMetrics {
  public:
    ClassicSystemMetrics() {
        constexpr auto rgb = [](int r, int g, int b) {
            return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
        };
        const std::uint32_t face = rgb(212, 208, 200), white = rgb(255, 255, 255);
        const std::uint32_t grey = rgb(128, 128, 128), navy = rgb(10, 36, 106);
        const std::pair<int, std::uint32_t> colours[] = {
            {kSysScrollbar, face},
            {kSysBackground, rgb(58, 110, 165)},
            {kSysActiveCaption, navy},
            {kSysInactiveCaption, grey},
            {kSysMenu, face},
            {kSysWindow, white},
            {kSysCaptionText, white},
            {kSysActiveBorder, face},
            {kSysInactiveBorder, face},
            {kSysAppWorkspace, grey},
            {kSysHighlight, navy},
            {kSysHighlightText, white},
            {kSysButtonFace, face},
            {kSysButtonShadow, grey},
            {kSysGrayText, grey},
            {kSysInactiveCaptionText, face},
            {kSysButtonHighlight, white},
            {kSys3dDarkShadow, rgb(64, 64, 64)},
            {kSys3dLight, face},
            {kSysInfoBackground, rgb(255, 255, 225)},
            {kSysHotLight, rgb(0, 0, 128)},
            {kSysGradientActiveCaption, rgb(166, 202, 240)},
            {kSysGradientInactiveCaption, rgb(192, 192, 192)},
            {kSysMenuHighlight, navy},
            {kSysMenuBar, face},
        }; // the others (window frame, texts) are black
        colours_.fill(0);
        for (const auto& [index, value] : colours)
            colours_[static_cast<std::size_t>(index)] = value;
        metrics_.fill(0);
        const std::pair<int, int> metrics[] = {
            {kMetricCxScreen, 1024}, {kMetricCyScreen, 768},   {kMetricCxVScroll, 16},
            {kMetricCyHScroll, 16},  {kMetricCyCaption, 18},   {kMetricCxBorder, 1},
            {kMetricCyBorder, 1},    {kMetricCxDlgFrame, 3},   {kMetricCyDlgFrame, 3},
            {kMetricCyVThumb, 16},   {kMetricCxHThumb, 16},    {kMetricCxIcon, 32},
            {kMetricCyIcon, 32},     {kMetricCyMenu, 19},      {kMetricCyVScroll, 16},
            {kMetricCxHScroll, 16},  {kMetricCxMin, 112},      {kMetricCyMin, 27},
            {kMetricCxSize, 18},     {kMetricCySize, 18},      {kMetricCxFrame, 4},
            {kMetricCyFrame, 4},     {kMetricCxEdge, 2},       {kMetricCyEdge, 2},
            {kMetricCxSmIcon, 16},   {kMetricCySmIcon, 16},    {kMetricCySmCaption, 15},
            {kMetricCxSmSize, 12},   {kMetricCySmSize, 15},    {kMetricCxMenuSize, 18},
            {kMetricCyMenuSize, 18}, {kMetricCxMenuCheck, 13}, {kMetricCyMenuCheck, 13},
        };
        for (const auto& [index, value] : metrics)
            metrics_[static_cast<std::size_t>(index)] = value;
    }

    std::uint32_t SysColour(int index) const override {
        return index >= 0 && index < kSysColourCount ? colours_[static_cast<std::size_t>(index)]
                                                     : 0;
    }
    int Metric(int index) const override {
        return index >= 0 && index < kMetricCount ? metrics_[static_cast<std::size_t>(index)] : 0;
    }

    void SetSysColour(int index, std::uint32_t colour) {
        if (index >= 0 && index < kSysColourCount)
            colours_[static_cast<std::size_t>(index)] = colour & 0xFFFFFFu;
    }
    void SetMetric(int index, int value) {
        if (index >= 0 && index < kMetricCount) metrics_[static_cast<std::size_t>(index)] = value;
    }

  private:
    std::array<std::uint32_t, kSysColourCount> colours_{};
    std::array<int, kMetricCount> metrics_{};
};

// A shared instance of the classic scheme for tools and tests that need no changes.
inline const ISystemMetrics& ClassicMetrics() {
    static const ClassicSystemMetrics metrics;
    return metrics;
}

} // namespace skin
