// The menus of the main window: the main menu, the list's context menu and the
// tray menu with its static part. Items whose commands come later have no
// handler yet, so every menu is complete and in order from the start.
#include "app/main_form.h"

#include "shell/links.h"

#include <vector>

namespace qf {

void TForm1::BuildMenus() {
    using S = tk::MenuItemSpec;
    auto on = [this](void (TForm1::*handler)()) { return [this, handler] { (this->*handler)(); }; };

    std::vector<S> mainMenu = {
        {0, "menufile", L"  文件  "},
        {1, "menuopen", L"打开并导入", on(&TForm1::menuopenClick)},
        {1, "", L"-"},
        {1, "mu_dakaiyangli", L"打开  样例文件夹集_winxp（默认）",
         on(&TForm1::mu_dakaiyangliClick)},
        {1, "menudakaiwenjianjia", L"打开  样例文件夹集_vista",
         on(&TForm1::menudakaiwenjianjiaClick)},
        {1, "menuopen3", L"打开  样例文件夹集_win7", on(&TForm1::menuopen3Click)},
        {1, "", L"-"},
        {1, "menudakaisujuhe", L"打开  我的数据盒>>>", {}, 9, false, true},
        {1, "menu_cenxvkuaijie", L"打开 程序快捷方式总集>>>", {}, 10, false, true},
        {1, "genxincenxvkuaijie", L"更新菜单 【程序快捷方式总集】",
         on(&TForm1::genxincenxvkuaijieClick)},
        {1, "", L"-"},
        {1, "menusave", L"保存", on(&TForm1::menusaveClick)},
        {1, "menulincun", L"另存为...", on(&TForm1::menulincunClick)},

        {0, "mu_bianji", L"编辑  "},
        {1, "mu_quanze", L"全部选择", on(&TForm1::mu_quanzeClick)},
        {1, "mu_fanze", L"反向选择", on(&TForm1::mu_fanzeClick)},
        {1, "N55", L"全部不选", on(&TForm1::N55Click)},
        {1, "", L"-"},
        {1, "N28", L"单项删除", on(&TForm1::N28Click), 3},
        {1, "N27", L"部分删除_保留勾", on(&TForm1::N27Click)},
        {1, "qinkongliebiao", L"全部删除（清空列表框）", on(&TForm1::qinkongliebiaoClick)},
        {1, "", L"-"},
        {1, "bianjidangqian", L"编辑 当前列表框文件", on(&TForm1::bianjidangqianClick)},
        {1, "N40", L"排序"},
        {2, "N42", L"自动排序", on(&TForm1::N42Click)},
        {1, "genxinzairu", L"更新(重载) 列表框中文件", on(&TForm1::genxinzairuClick)},
        {1, "", L"-"},
        {1, "tianjiamulu", L"添加目录", on(&TForm1::tianjiamuluClick), 12},
        {1, "N63", L"添加特殊文件夹路径", {}, 13},
        {2, "w1", L"我的电脑", on(&TForm1::w1Click)},
        {2, "N65", L"计算机", on(&TForm1::N65Click)},
        {2, "N3", L"我的文档", on(&TForm1::N3Click)},
        {2, "N11", L"收藏夹", on(&TForm1::N11Click)},
        {2, "N13", L"开始菜单", on(&TForm1::N13Click)},
        {2, "N16", L"所有用户开始菜单", on(&TForm1::N16Click)},
        {2, "N22", L"发送到", on(&TForm1::N22Click)},
        {1, "xiugailujin", L"修改当前路径", on(&TForm1::xiugailujinClick)},
        {1, "", L"-"},
        {1, "piliangdakai", L"批量打开文件夹", on(&TForm1::piliangdakaiClick)},

        {0, "N1", L"设置  "},
        {1, "menutop", L"窗口保持最前面", on(&TForm1::menutopClick)},
        {1, "xiansituopan", L"程序是否显示在系统托盘上（任务栏右侧）",
         on(&TForm1::xiansituopanClick), -1, true},
        {1, "N67", L"字体大小。。。", on(&TForm1::N67Click)},
        {1, "", L"-"},
        {1, "mu_savesuxin", L"保存当前属性设置", on(&TForm1::mu_savesuxinClick), 11},

        {0, "menusuju", L"其他  "},
        {1, "cakanqidong", L"查看本程序启动文件夹", on(&TForm1::cakanqidongClick), 8},
        {1, "N82", L"打开应用文件夹", {}, 8},
        {2, "N83", L"程序快捷方式总集", on(&TForm1::N83Click)},
        {2, "N85", L"我的数据盒", on(&TForm1::N85Click)},
        {2, "N87", L"样例文件夹", on(&TForm1::N87Click)},

        {0, "N47", L"系统操作  "},
        {1, "xisikuozanmin", L"显示扩展名", on(&TForm1::xisikuozanminClick)},
        {1, "xiansiyincang", L"显示隐藏文件", on(&TForm1::xiansiyincangClick)},
        // The start-up steps live in the invisible submenu "启动时隐藏"
        // (qidongyincang); they are called directly and never shown.

        {0, "mu_wang", L"帮助  "},
        {1, "readme", L"帮助", on(&TForm1::readmeClick), 5},
        {1, "mu_ge", L"个人介绍", on(&TForm1::mu_geClick), 6},
        {1, "", L"-"},
        {1, "N56", L"关于", on(&TForm1::N56Click)},
        {1, "N58", L"青鸟回音_用户反馈表", on(&TForm1::N58Click)},
        {1, "N23", L"接受定做软件", on(&TForm1::N23Click)},
        {1, "N60", L"欢迎给我来信", on(&TForm1::N60Click)},
        {1, "N70", L"本软升级页面", on(&TForm1::N70Click)},
        {1, "", L"-"},
        {1, "N91", L"★★★ 杀软神器", {}, 14},
        {2, "N1001", L"100%杀毒软件", on(&TForm1::N1001Click)},
        {2, "N94", L"主动防御", on(&TForm1::N94Click)},
        {2, "N96", L"保护你的账号", on(&TForm1::N96Click)},

        {0, "youqinlianjie", L"友情链接"},
        {1, "my1", kMakerProgramsCaption, {}, 20, false, true},
    };
    // Other programs of the same maker, then download sites and services.
    for (const LinkItem& program : MakerPrograms())
        mainMenu.push_back({2, program.item, program.caption,
                            [this, &program] { OpenWebPage(Ctx(), program.address); }});
    for (const LinkItem& link : LinkItems()) {
        std::function<void()> open = [this, &link] {
            if (link.address)
                OpenWebPage(Ctx(), link.address);
            else
                OpenHelpFile(Ctx(), link.helpFile);
        };
        mainMenu.push_back({1, link.item, link.caption, open, link.image});
    }
    mainMenu_ = CreateMenu();
    tk::BuildMenu(mainMenu_, mainMenu, commands_, &ImageList2);

    const S popup1[] = {
        {0, "", L"-"},
        {0, "", L"-"},
        {0, "bianjidangq", L"编辑 当前列表框文件", on(&TForm1::bianjidangqClick)},
        {0, "xiansiwenjianmin", L"显示 当前文件名+路径", on(&TForm1::xiansiwenjianminClick)},
        {0, "", L"-"},
        {0, "N39", L"修改当前路径", on(&TForm1::xiugailujinClick)},
        {0, "genxincongzai", L"更新(重载) 列表框中文件", on(&TForm1::genxincongzaiClick)},
        {0, "", L"-"},
    };
    popupMenu1_.Reset(CreatePopupMenu());
    tk::BuildMenu(popupMenu1_.Get(), popup1, commands_, &ImageList2);

    const S popup2[] = {
        {0, "N44", L"系统操作"},
        {1, "xiansizuomian", L"显示桌面（系统）", on(&TForm1::xiansizuomianClick)},
        {1, "", L"-"},
        {1, "xisikuozanmin2", L"显示扩展名", on(&TForm1::xisikuozanmin2Click)},
        {1, "", L"-"},
        {1, "xiansiyincang2", L"显示隐藏文件", on(&TForm1::xiansiyincang2Click)},
        {0, "", L"-"},
        {0, "tuo_cenxvkuaijie", L"打开 程序快捷方式总集", {}, 10, false, true},
        {0, "", L"-"},
        {0, "tuopantuicu", L"退出（本软件）", on(&TForm1::tuopantuicuClick), 7},
        {0, "lastmenu", L"-"},
    };
    popupMenu2_.Reset(CreatePopupMenu());
    tk::BuildMenu(popupMenu2_.Get(), popup2, commands_, &ImageList2);
}

bool TForm1::ClickMenu(const char* name) {
    UINT id = commands_.IdOf(name);
    if (!id || !commands_.Has(id)) return false;
    // Through the window procedure, so errors reach the error box as on a click.
    SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return true;
}

} // namespace qf
