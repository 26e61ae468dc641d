// Draws the dialog's flame, its window icon, as the desktop menu's icon:
//   mn_make_icon SIZE OUTPUT.png
// Run it on the offscreen platform.
#include "pictures.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size <= 0) {
        std::fprintf(stderr, "usage: mn_make_icon SIZE OUTPUT.png\n");
        return 2;
    }
    if (!mn::flame_picture(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "mn_make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
