#pragma once
// GBK bytes for the Chinese texts the tests use, so that test sources stay UTF-8.
#define GBK_ZILIAO "\xD7\xCA\xC1\xCF"                      // 资料
#define GBK_ZHAOPIAN "\xD5\xD5\xC6\xAC"                    // 照片
#define GBK_WODEDIANNAO "\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4" // 我的电脑
// A character whose trail byte is a backslash (0xB3 0x5C).
#define GBK_BACKSLASH_TRAIL "\xB3\x5C" // 砛
