// Pictures of the dialogs for the README and for review:
//   mn_screenshot OUTPUT_DIRECTORY
// writes frontend.png (the main dialog after 90 % CH4 and 10 % C2H6 were
// typed and calculated), frontend_edited.png (then a figure changed: the
// result field blank and disabled) and confirmation_113.png, _120.png,
// _116.png, drawn off screen;
//   mn_screenshot --desktop OUTPUT_FILE
// shows the program's windows as `frontend` does (frame, child window and
// the calculated dialog) on the X display and saves the part of the screen
// that holds them, window-manager decorations included.
// Reports go to a scratch directory.
#include "confirmation_dialog.h"
#include "dialog_units.h"
#include "frame_window.h"
#include "main_dialog.h"
#include "mn/dialog_template.h"
#include "mn/resource.h"

#include "kelvab/kelvab.h"
#include "tervol/tervol.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

void type_into(mn::MainDialog& dialog, int field, const char* figure) {
    auto* edit = static_cast<QLineEdit*>(dialog.control(field));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(figure));
}

// 90 % CH4 and 10 % C2H6, calculated: the dialog shows 80.
void calculate_example(mn::MainDialog& dialog) {
    type_into(dialog, mn::id::component_field(TERVOL_SLOT_CH4 + 1), "90");
    type_into(dialog, mn::id::component_field(TERVOL_SLOT_C2H6 + 1), "10");
    QTest::mouseClick(dialog.control(mn::id::calculate_button), Qt::LeftButton);
    dialog.control(mn::id::calculate_button)->setFocus();
    QTest::qWait(50);
}

bool save_off_screen_pictures(const QDir& output, const mn::FrontServices& services) {
    mn::FrontState state;
    mn::MainDialog dialog(state, services);
    dialog.show();
    QTest::qWait(50);
    calculate_example(dialog);
    bool saved = dialog.grab().save(output.filePath(QStringLiteral("frontend.png")));
    type_into(dialog, mn::id::component_field(TERVOL_SLOT_CH4 + 1), "90");
    QTest::qWait(20);
    saved = dialog.grab().save(output.filePath(QStringLiteral("frontend_edited.png"))) && saved;

    for (const mn::ConfirmationTemplate* layout :
         {&mn::apportion_confirmation_template, &mn::clear_confirmation_template,
          &mn::exit_confirmation_template}) {
        mn::ConfirmationDialog confirmation(*layout, &dialog);
        confirmation.show();
        QTest::qWait(20);
        saved = confirmation.grab().save(
                    output.filePath(QStringLiteral("confirmation_%1.png").arg(layout->id))) &&
                saved;
        confirmation.hide();
    }
    return saved;
}

bool save_desktop_picture(const QString& file, const mn::FrontServices& services) {
    mn::FrontState state;
    const mn::DialogUnits units(mn::dialog_font());
    mn::FrameWindow frame(
        QSize(units.x(mn::frame_client_size.width), units.y(mn::frame_client_size.height)));
    frame.show();
    frame.open_child_window();
    mn::MainDialog dialog(state, services, &frame);
    dialog.place_relative_to(frame.client_area());
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        QTest::qWait(500); // no window manager to activate it
    }
    calculate_example(dialog);
    QTest::qWait(500); // let the window manager draw its frames
    const QRect windows =
        frame.frameGeometry().united(dialog.frameGeometry()).adjusted(-12, -12, 12, 12);
    return dialog.screen()
        ->grabWindow(0, windows.x(), windows.y(), windows.width(), windows.height())
        .save(file);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const bool desktop = argc == 3 && std::strcmp(argv[1], "--desktop") == 0;
    if (argc != 2 && !desktop) {
        std::fprintf(stderr, "usage: mn_screenshot OUTPUT_DIRECTORY\n"
                             "       mn_screenshot --desktop OUTPUT_FILE\n");
        return 2;
    }
    QTemporaryDir scratch;
    qputenv("TEMP", scratch.path().toLocal8Bit());

    mn::FrontServices services;
    services.methan = &METHAN;
    services.dllver = &DLLVER;
    services.date_time = &kelvab::date_time_texts;
    const bool saved =
        desktop ? save_desktop_picture(QString::fromLocal8Bit(argv[2]), services)
                : save_off_screen_pictures(QDir(QString::fromLocal8Bit(argv[1])), services);
    return saved ? 0 : 1;
}
