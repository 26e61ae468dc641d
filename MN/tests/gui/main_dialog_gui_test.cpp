// The real dialog on the offscreen platform: typing, picking a unit,
// clicking, answering confirmations and message boxes.
#include "confirmation_dialog.h"
#include "dialog_units.h"
#include "frame_window.h"
#include "main_dialog.h"
#include "mn/dialog_template.h"
#include "mn/help_launcher.h"
#include "mn/resource.h"
#include "modal_answerer.h"

#include "tervol/tervol.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using mn::testing::ExpectedBox;
namespace id = mn::id;

namespace {

// A library stand-in for the status-code cases.
int32_t fake_status = 0;
// fake_methan ignores the composition and reports fake_status and fake_methane_number. init sets
// these to 0 and 78.2 for each test, which the dialog shows as "    78".
float fake_methane_number = 0.0f;
void fake_methan(const float*, int32_t* status, float* methane_number,
                 float* methane_number_inert_free) {
    *status = fake_status;
    *methane_number = fake_methane_number;
    *methane_number_inert_free = fake_methane_number;
}

// 5 March 2016, 09:04:07: the date of the published report example.
void fixed_date_time(char* date, char* time) {
    // Exactly eight characters go into each buffer, without a terminating zero. A fixed date and
    // time keep the written report the same on every run.
    std::copy_n("05.03.16", 8, date);
    std::copy_n("09:04:07", 8, time);
}

// An unreadable or missing file gives an empty array, so a comparison fails instead of the test
// stopping.
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one test. initTestCase runs once, and init and cleanup run around every
// test, so each test gets a fresh dialog, state and temporary directory.
class MainDialogGuiTest : public QObject {
    Q_OBJECT

  private:
    QLineEdit* field(int control) { return static_cast<QLineEdit*>(dialog->control(control)); }
    // Slots count from zero here and field numbers from one, hence the slot + 1.
    QLineEdit* component(int slot) { return field(id::component_field(slot + 1)); }
    QComboBox* selector() { return static_cast<QComboBox*>(dialog->control(id::unit_selector)); }
    void click(int button) { QTest::mouseClick(dialog->control(button), Qt::LeftButton); }
    // Keys go through the widget as a user's typing would, so the dialog's edit handlers run.
    // Selecting all first makes the text replace the old content, and an empty text becomes a
    // Delete of that selection.
    void type(int slot, const QString& text) {
        QLineEdit* edit = component(slot);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }
    // The answerer lists every message box or confirmation that did not match what the test
    // expected, including ones that never came.
    void expect_no_failures() {
        const QStringList failures = answerer->failures();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
    // The library entry is set before the dialog is built, since the dialog takes the services
    // when it is constructed. Waiting for exposure makes geometry and grabbed images valid.
    void make_dialog(mn::MethanEntry methan) {
        services.methan = methan;
        dialog = std::make_unique<mn::MainDialog>(state, services);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    std::unique_ptr<QTemporaryDir> temp;
    mn::FrontState state;
    mn::FrontServices services;
    std::unique_ptr<mn::MainDialog> dialog;
    mn::testing::ModalAnswerer* answerer = nullptr;

  private slots:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Parented to the test object, the answerer lives through all tests; reset clears its
        // expectations in init.
        answerer = new mn::testing::ModalAnswerer(this);
    }

    // TEMP points at a new directory for each test, so every mn.lst starts from nothing, and the
    // date and library version come from fixed sources.
    void init() {
        temp = std::make_unique<QTemporaryDir>();
        qputenv("TEMP", temp->path().toLocal8Bit());
        state = mn::FrontState{};
        services = mn::FrontServices{};
        services.dllver = &DLLVER;
        services.date_time = &fixed_date_time;
        fake_status = 0;
        fake_methane_number = 78.2f;
        answerer->reset();
        make_dialog(&fake_methan);
    }

    void cleanup() {
        // The dialog is destroyed before the check, so the answerer has seen every box the dialog
        // raised.
        dialog.reset();
        expect_no_failures();
    }

    // ---- windows and layout ----------------------------------------

    void controlsFollowTheTemplate() {
        // DialogUnits turns template units into pixels for this font, so every expected geometry
        // follows the same conversion as the dialog's own layout.
        const mn::DialogUnits units(dialog->font());
        QCOMPARE(dialog->font().pointSize(), 8);
        QCOMPARE(dialog->size(), QSize(units.x(377), units.y(397)));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Methane Number Calculation"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowSystemMenuHint));
        // 52 direct children: the dialog must create no controls beyond its template's.
        QCOMPARE(dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 52);
        for (const mn::ControlTemplate& control : mn::main_dialog_controls()) {
            QWidget* widget = dialog->findChild<QWidget*>(QString::number(control.id));
            QVERIFY2(widget != nullptr, qPrintable(QString::number(control.id)));
            QRect expected = units.rect(control.x, control.y, control.width, control.height);
            if (control.kind == mn::ControlKind::unit_selector) {
                // The selector's template height includes its opened list, but the closed box is
                // expected to be 14 units high.
                expected.setHeight(units.y(14)); // 44 is the open list
            }
            QCOMPARE(widget->geometry(), expected);
            const QString text = QString::fromLatin1(control.text);
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                QCOMPARE(label->text(), text);
                // The chosen font clips no label.
                QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->width(),
                         qPrintable(text));
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QCOMPARE(button->text(), text);
                // Eight pixels of room are kept for the button's frame and padding around the
                // text.
                QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(text) + 8 <=
                             button->width(),
                         qPrintable(text));
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                QCOMPARE(group->title(), text);
            }
        }
        // The label text is compared as the template spells it.
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("1022"))->text(),
                 QStringLiteral("CO...........Carbon momoxide...[%]"));
    }

    void unitMarksStandInOneColumn() {
        // The right edge of the ink of "[%]" is the same in all 17 rows.
        QList<int> right_edges;
        for (int slot = 1; slot <= 17; ++slot) {
            const QImage image = dialog->control(id::component_label(slot))->grab().toImage();
            // The top-right pixel serves as the ground colour. The rightmost column holding any
            // other colour is where the ink of "[%]" ends.
            const QRgb ground = image.pixel(image.width() - 1, 0);
            int right = -1;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    if (image.pixel(x, y) != ground) {
                        right = x;
                    }
                }
            }
            right_edges << right;
        }
        QVERIFY(right_edges.first() > 0);
        // All 17 edges must equal the first; a positive first edge rules out labels with no ink at
        // all.
        QCOMPARE(right_edges, QList<int>(17, right_edges.first()));
    }

    void disabledResultFieldLooksDisabled() {
        QLineEdit* result = field(id::result_field);
        QCOMPARE(result->text(), QString());
        // The enabled look is grabbed first; after the edit disables the field, its image must
        // differ.
        const QImage enabled = result->grab().toImage();
        type(TERVOL_SLOT_CH4, QStringLiteral("5")); // an edit blanks and disables it
        QVERIFY(!result->isEnabled());
        QVERIFY(result->grab().toImage() != enabled);
    }

    void initialDisplay() {
        for (int slot = 0; slot < TERVOL_COMPONENT_COUNT; ++slot) {
            // Every empty value is shown ten characters wide with no digit before the point.
            QCOMPARE(component(slot)->text(), QStringLiteral("      .000"));
        }
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("      .000"));
        // Each unit entry begins with a blank, and the volume unit is chosen at start.
        QCOMPARE(selector()->currentText(), QStringLiteral(" Volume-%"));
        QCOMPARE(selector()->count(), 3);
        QCOMPARE(selector()->itemText(1), QStringLiteral(" Mol-%"));
        QCOMPARE(selector()->itemText(2), QStringLiteral(" Mass-%"));
        QCOMPARE(field(id::result_field)->text(), QString());
        QVERIFY(field(id::result_field)->isEnabled());
        QCOMPARE(field(id::library_version_field)->text(), QStringLiteral("2.0.1"));
        QVERIFY(field(id::total_field)->isReadOnly());
        QVERIFY(field(id::result_field)->isReadOnly());
    }

    void tabOrderRunsThroughTheTabStops() {
        // Expected order: the unit selector, the component fields of the input rows in
        // input_row_slots order, then the four buttons.
        QList<int> expected{id::unit_selector};
        for (int slot : mn::input_row_slots) {
            expected << id::component_field(slot);
        }
        expected << id::clear_button << id::calculate_button << id::help_button << id::exit_button;
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        selector()->setFocus();
        QList<int> visited;
        for (int step = 0; step < expected.size(); ++step) {
            QWidget* focus = QApplication::focusWidget();
            // Focus may sit on the selector's inner line edit, so the search climbs to the
            // dialog's direct child, whose object name is its control number.
            while (focus != nullptr && focus->parentWidget() != dialog.get()) {
                focus = focus->parentWidget(); // the selector's edit part
            }
            QVERIFY(focus != nullptr);
            visited << focus->objectName().toInt();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }

    void escapeAndCloseDoNotEndTheDialog() {
        // Escape and a close request must both leave the dialog open; it ends only through Exit.
        QTest::keyClick(component(TERVOL_SLOT_CH4), Qt::Key_Escape);
        dialog->close();
        QVERIFY(dialog->isVisible());
    }

    void confirmationDialogsFollowTheirTemplates() {
        // Each of the three confirmations is checked for title, size, button geometry, Yes as
        // default, and a position given relative to the main dialog in screen coordinates.
        for (const mn::ConfirmationTemplate* layout :
             {&mn::apportion_confirmation_template, &mn::clear_confirmation_template,
              &mn::exit_confirmation_template}) {
            mn::ConfirmationDialog confirmation(*layout, dialog.get());
            const mn::DialogUnits units(confirmation.font());
            QCOMPARE(confirmation.windowTitle(), QStringLiteral("MN-calculation"));
            QCOMPARE(confirmation.size(),
                     QSize(units.x(layout->size.width), units.y(layout->size.height)));
            auto* yes = confirmation.findChild<QPushButton*>(QStringLiteral("6"));
            auto* no = confirmation.findChild<QPushButton*>(QStringLiteral("7"));
            QVERIFY(yes != nullptr && no != nullptr);
            QVERIFY(yes->isDefault());
            QCOMPARE(yes->geometry(), units.rect(layout->yes_x, layout->yes_y, layout->yes_width,
                                                 layout->yes_height));
            QCOMPARE(no->geometry(),
                     units.rect(layout->no_x, layout->no_y, layout->no_width, layout->no_height));
            QCOMPARE(confirmation.pos(),
                     dialog->mapToGlobal(QPoint(units.x(layout->x), units.y(layout->y))));
            // Ends only through Yes or No.
            confirmation.show();
            // Escape and close must leave the confirmation open; only No ends it, with the answer
            // id::no.
            QTest::keyClick(&confirmation, Qt::Key_Escape);
            confirmation.close();
            QVERIFY(confirmation.isVisible());
            no->click();
            QVERIFY(!confirmation.isVisible());
            QCOMPARE(confirmation.answer(), id::no);
        }
    }

    // ---- composition entry ----------------------------------------

    void typingUpdatesTheTotal() {
        // Expectations are queued before the click that raises the box; the warning comes for a
        // Total of 0.
        answerer->expect({QStringLiteral("warning"), QStringLiteral("Gas content missing !")});
        click(id::calculate_button); // a Total of 0: the result field stays as it was
        QVERIFY(field(id::result_field)->isEnabled());
        type(TERVOL_SLOT_CH4, QStringLiteral("5"));
        // The Total is reformatted at once, eight characters wide, while the component keeps its
        // typed text until a calculation.
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("   5.000"));
        QCOMPARE(component(TERVOL_SLOT_CH4)->text(), QStringLiteral("5"));
        QCOMPARE(field(id::result_field)->text(), QString());
        QVERIFY(!field(id::result_field)->isEnabled());
        // The blank inside "1 2" is dropped when the text is read, so it counts as 12.
        type(TERVOL_SLOT_CH4, QStringLiteral("1 2"));
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("  12.000"));
        type(TERVOL_SLOT_CH4, QString());
        // An emptied field counts as zero.
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("    .000"));
    }

    void programmaticChangesCallNoHandler() {
        // setText does not run the typed-edit path, so neither the Total nor the stored value
        // changes.
        component(TERVOL_SLOT_CH4)->setText(QStringLiteral("50"));
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("      .000"));
        QCOMPARE(state.entry_values[TERVOL_SLOT_CH4], 0.0f);
    }

    void pickingAUnitFromTheList() {
        type(TERVOL_SLOT_CH4, QStringLiteral("90"));
        QComboBox* unit = selector();
        unit->showPopup();
        QAbstractItemView* list = unit->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect entry = list->visualRect(list->model()->index(1, 0));
        // The click lands on the centre of entry 1 in the open list, which is " Mol-%".
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        // QTRY_COMPARE waits, since the pick may take effect only after further events. The stored
        // unit text is blank-padded to ten characters.
        QTRY_COMPARE(state.unit_text, std::string(" Mol-%    "));
        // Choosing a unit leaves the stored values as entered; only the result field is disabled
        // again.
        QCOMPARE(state.entry_values[TERVOL_SLOT_CH4], 90.0f);
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("  90.000"));
        QVERIFY(!field(id::result_field)->isEnabled());
        // The keyboard picks entries too.
        QTest::keyClick(unit, Qt::Key_Down);
        QCOMPARE(state.unit_text, std::string(" Mass-%   "));
    }

    void textTypedIntoTheSelectorShowsTheChosenUnitAgain() {
        // Typed text chooses nothing; once the typing ends the selector shows
        // the unit in use again, so "mn.lst" names the unit shown.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QComboBox* unit = selector();
        const auto type_unit = [unit](const QString& text) {
            unit->setFocus();
            unit->lineEdit()->selectAll();
            QTest::keyClicks(unit, text);
            QCOMPARE(unit->currentText(), text); // shown as typed while typing
        };
        type_unit(QStringLiteral(" Mass-%"));
        // Return on typed text chooses nothing; the selector shows the unit in use again.
        QTest::keyClick(unit, Qt::Key_Return);
        QCOMPARE(selector()->currentText(), QStringLiteral(" Volume-%"));

        type_unit(QStringLiteral("Mol"));
        component(TERVOL_SLOT_CH4)->setFocus(); // leave the selector
        QCOMPARE(selector()->currentText(), QStringLiteral(" Volume-%"));
        QCOMPARE(state.unit_text, std::string(" Volume-% "));
        QVERIFY(field(id::result_field)->isEnabled());

        // Calculate pressed without leaving the selector (a click that takes
        // no focus): the chosen unit is shown first.
        type(TERVOL_SLOT_CH4, QStringLiteral("100"));
        QTest::keyClick(unit, Qt::Key_Down);
        QCOMPARE(state.unit_text, std::string(" Mol-%    "));
        type_unit(QStringLiteral(" Mass-%"));
        // click() here takes no focus from the selector, yet the report names the unit in use,
        // Mol, and not the typed text.
        static_cast<QPushButton*>(dialog->control(id::calculate_button))->click();
        QCOMPARE(unit->currentText(), QStringLiteral(" Mol-%"));
        // The report line carries the ten-character unit text and ends in CR LF.
        QVERIFY(file_bytes(temp->filePath(QStringLiteral("mn.lst")))
                    .contains(" GAS-ANALYSE IN Mol-%    \r\n"));
    }

    void restoringTheFrameBringsTheDialogBack() {
        // The dialog is owned by a frame window, as in the running program.
        mn::FrameWindow frame(QSize(200, 100));
        frame.show();
        mn::MainDialog owned(state, services, &frame);
        owned.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owned));
        // Minimised anyway, by a window manager that takes the frame along.
        owned.showMinimized();
        frame.showMinimized();
        QVERIFY(owned.isMinimized());
        frame.showNormal();
        // Window state changes arrive through the event loop, hence the waiting check.
        QTRY_VERIFY(!owned.isMinimized());
        QVERIFY(owned.isVisible());
    }

    void clearAskedAndAnswered() {
        type(TERVOL_SLOT_CH4, QStringLiteral("90"));
        // Confirmations are identified by their template number, "120" for clearing. No keeps the
        // input as typed.
        answerer->expect({QStringLiteral("120"),
                          QStringLiteral("Do you really want to clear your whole input?"), id::no});
        click(id::clear_button);
        QCOMPARE(component(TERVOL_SLOT_CH4)->text(), QStringLiteral("90"));
        QCOMPARE(state.entry_values[TERVOL_SLOT_CH4], 90.0f);

        answerer->expect({QStringLiteral("120"),
                          QStringLiteral("Do you really want to clear your whole input?"),
                          id::yes});
        // Yes brings every field, the Total, the result and the unit back to their state at start.
        click(id::clear_button);
        QCOMPARE(component(TERVOL_SLOT_CH4)->text(), QStringLiteral("      .000"));
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("      .000"));
        QCOMPARE(field(id::result_field)->text(), QString());
        QVERIFY(field(id::result_field)->isEnabled());
        QCOMPARE(selector()->currentText(), QStringLiteral(" Volume-%"));
    }

    // ---- calculation command ----------------------------------------

    void publishedExampleWithTheLibrary() {
        // Published example: 90 % CH4 / 10 % C2H6 gives MN 79.6, shown as 80.
        dialog.reset();
        // The real library entry replaces fake_methan for this test only.
        make_dialog(&METHAN);
        type(TERVOL_SLOT_CH4, QStringLiteral("90"));
        type(TERVOL_SLOT_C2H6, QStringLiteral("10"));
        click(id::calculate_button);
        // The result is a rounded whole number, six characters wide; after a calculation the
        // components are reformatted ten characters wide.
        QCOMPARE(field(id::result_field)->text(), QStringLiteral("    80"));
        QVERIFY(field(id::result_field)->isEnabled());
        QCOMPARE(component(TERVOL_SLOT_CH4)->text(), QStringLiteral("    90.000"));
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("   100.000"));
        // With a fixed date and time, the whole report must match the stored example byte for
        // byte.
        QCOMPARE(file_bytes(temp->filePath(QStringLiteral("mn.lst"))),
                 file_bytes(QStringLiteral(MN_TEST_DATA "/mn_example.lst")));
    }

    void apportionQuestion() {
        type(TERVOL_SLOT_CH4, QStringLiteral("97"));
        // A Total of 97 is within 95 to 105 but not 100, so the apportion question, template
        // "113", comes. No stops the calculation: no result, no report.
        answerer->expect({QStringLiteral("113"),
                          QStringLiteral("The Total is not equal to 100% ! Would you like to "
                                         "apportion the gas components to 100%?"),
                          id::no});
        click(id::calculate_button);
        QCOMPARE(component(TERVOL_SLOT_CH4)->text(), QStringLiteral("    97.000"));
        QCOMPARE(field(id::result_field)->text(), QString());
        QVERIFY(!field(id::result_field)->isEnabled());
        QVERIFY(!QFile::exists(temp->filePath(QStringLiteral("mn.lst"))));

        // The typed 0 leaves the Total at 97, so the question comes again.
        type(TERVOL_SLOT_C2H6, QStringLiteral("0"));
        answerer->expect({QStringLiteral("113"),
                          QStringLiteral("The Total is not equal to 100% ! Would you like to "
                                         "apportion the gas components to 100%?"),
                          id::yes});
        click(id::calculate_button);
        // Yes scales the components to 100 before the calculation, and fake_methan's 78.2 is shown
        // as "    78".
        QCOMPARE(component(TERVOL_SLOT_CH4)->text(), QStringLiteral("   100.000"));
        QCOMPARE(field(id::result_field)->text(), QStringLiteral("    78"));
        QVERIFY(QFile::exists(temp->filePath(QStringLiteral("mn.lst"))));
    }

    void outOfRangeWarning() {
        // 94.99 is below the 95% limit, so only the warning comes and no calculation follows.
        type(TERVOL_SLOT_CH4, QStringLiteral("94.99"));
        answerer->expect(
            {QStringLiteral("warning"),
             QStringLiteral(" The Total is < 95% or > 105%;\n correct the input please !")});
        click(id::calculate_button);
        QVERIFY(!field(id::result_field)->isEnabled());
    }

    void statusCodeMessagesInOrder() {
        fake_status = 13;
        // Each round retypes the value, so every calculation starts from an edited dialog with its
        // result disabled.
        type(TERVOL_SLOT_CH4, QStringLiteral("100"));
        answerer->expect({QStringLiteral("warning"),
                          QStringLiteral(" MN not confident,\n due to high content of C>C4 !")});
        answerer->expect(
            {QStringLiteral("warning"), QStringLiteral("MN not confident due to delta MN >5 !")});
        click(id::calculate_button);
        // Status 13 brings both warnings in this order, and the result is shown with a trailing
        // question mark.
        QCOMPARE(field(id::result_field)->text(), QStringLiteral("    78 ?"));
        QVERIFY(field(id::result_field)->isEnabled());

        fake_status = 14;
        type(TERVOL_SLOT_CH4, QStringLiteral("100"));
        answerer->expect({QStringLiteral("warning"),
                          QStringLiteral(" MN not confident,\n due to high content of C>C4 !")});
        answerer->expect({QStringLiteral("warning"), QStringLiteral("MN invalid !")});
        click(id::calculate_button);
        // Status 14 leaves the result empty but enabled.
        QCOMPARE(field(id::result_field)->text(), QString());
        QVERIFY(field(id::result_field)->isEnabled());

        fake_status = -1;
        type(TERVOL_SLOT_CH4, QStringLiteral("100"));
        answerer->expect(
            {QStringLiteral("warning"), QStringLiteral("Wrong mixture specification !")});
        click(id::calculate_button);
        // A negative status gives only the mixture warning and leaves the result disabled.
        QVERIFY(!field(id::result_field)->isEnabled());
    }

    // ---- help and exit ----------------------------------------

    void helpStartsWorkersAndTheDialogStaysUsable() {
        // A stand-in interpreter named by COMSPEC records each help request.
        const QString calls = temp->filePath(QStringLiteral("calls"));
        const QString interpreter = temp->filePath(QStringLiteral("interpreter"));
        QFile script(interpreter);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script appends its first two arguments as one line to the calls file, so each help
        // request leaves one line.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s %s\\n' \"$1\" \"$2\" >> '%1'\n")
                         .arg(calls)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray saved = qgetenv("COMSPEC");
        // COMSPEC names the program used to run the help command line; the old value is kept for
        // restoring.
        qputenv("COMSPEC", interpreter.toLocal8Bit());
        const mn::HelpLauncher help(mn::open_document_command_line("/doc/readme.pdf"));
        services.start_help_worker = [&help](int32_t code) { help.start_worker(code); };
        // The dialog is built again, so it takes the services that now start help workers.
        dialog.reset();
        make_dialog(&fake_methan);

        for (int click_count = 0; click_count < 3; ++click_count) {
            click(id::help_button);
        }
        // Typing still updates the Total at once while the help workers run.
        type(TERVOL_SLOT_CH4, QStringLiteral("5"));
        QCOMPARE(field(id::total_field)->text(), QStringLiteral("   5.000"));
        const QByteArray line = "/c xdg-open '/doc/readme.pdf'\n";
        // Each of the three clicks must leave the same line: "/c" followed by the command that
        // opens the document. The workers may finish late, so this waits up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(file_bytes(calls), line + line + line, 10000);
        // An unset COMSPEC is unset again instead of being set to an empty value.
        if (saved.isNull()) {
            qunsetenv("COMSPEC");
        } else {
            qputenv("COMSPEC", saved);
        }
    }

    void exitAnsweredNoThenYes() {
        type(TERVOL_SLOT_CH4, QStringLiteral("90"));
        const QString question = QStringLiteral("Do you really want to Exit the MN-calculation?");
        answerer->expect({QStringLiteral("116"), question, id::no});
        // No keeps the dialog open and the input as typed.
        click(id::exit_button);
        QVERIFY(dialog->isVisible());
        QCOMPARE(component(TERVOL_SLOT_CH4)->text(), QStringLiteral("90"));

        answerer->expect({QStringLiteral("116"), question, id::yes});
        click(id::exit_button);
        QVERIFY(!dialog->isVisible());
        // Yes hides the dialog with result code 4.
        QCOMPARE(dialog->result(), 4);
    }
};

// QTEST_MAIN builds the application and runs the slots. The moc include supplies the code Q_OBJECT
// needs for a class declared in a .cpp file.
QTEST_MAIN(MainDialogGuiTest)
#include "main_dialog_gui_test.moc"
