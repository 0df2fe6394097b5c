#pragma once
// Resource ids of the program's icon and pictures.
#define kMainIcon 1
#define kImageList2 101
#define kKeepCheckedGlyph 102
#define kClearAllGlyph 103
#define kAboutPicture 104
