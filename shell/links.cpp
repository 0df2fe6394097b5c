#include "shell/links.h"

namespace qf {
namespace {

// Download sites with their pictures 15 to 19, a hosting company, a network disk, and the
// two help texts of the menu.
constexpr LinkItem kLinks[] = {
    {"my2", L"华军软件园", L"https://www.onlinedown.net/", nullptr, 15},
    {"my3", L"太平洋下载中心", L"https://dl.pconline.com.cn/", nullptr, 16},
    {"my4", L"ZOL软件下载", L"https://xiazai.zol.com.cn/", nullptr, 17},
    {"my5", L"腾讯软件中心", L"https://pc.qq.com/", nullptr, 18},
    {"my6", L"阿里云（网站空间）", L"https://www.aliyun.com/", nullptr, -1},
    {"my7", L"dudi详情", nullptr, L"dudi详情.txt", -1},
    {"my8", L"百度网盘", L"https://pan.baidu.com/", nullptr, -1},
    {"my9", L"广告位招租", nullptr, L"广告位招租.txt", -1},
    {"my10", L"SourceForge 开源软件", L"https://sourceforge.net/", nullptr, 19},
};

} // namespace

std::span<const LinkItem> LinkItems() {
    return kLinks;
}

std::span<const LinkItem> MakerPrograms() {
    return {};
}

} // namespace qf
