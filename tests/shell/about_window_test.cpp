// The About window: its frame, texts, layout, link and emblem, and how it closes; and the help
// beside it in the same menu.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "modal_driver.h"
#include "platform/widgets/link_label.h"
#include "platform/widgets/shape_button.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "tfabout.h"
#include "tform1.h"

namespace {

// The text is compared exactly, so its double space after "Arcanum." and its closing space are
// part of what StaticText1 must show.
const QString kPurpose = QString::fromUtf8(
    "Программа предназначена для просмотра и сохранения в один файл содержимого каталогов "
    "\"Town Map\" в распакованных модулях игры Arcanum.  Возможны глюки - это только "
    "beta-версия :) ");

TEST(AboutWindow, HasItsFrameAndTexts) {
    TFAbout about;
    EXPECT_EQ(about.windowTitle(), "О программе");
    EXPECT_EQ(about.size(), QSize(370, 155));
    // Equal minimum and maximum sizes mean the window cannot be resized, and only the close button
    // is allowed among its title-bar hints.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));
    const std::pair<const char*, QString> texts[] = {
        {"StaticText1", kPurpose},
        {"Label1", "Tessaview contributors"},
        {"Label3", "E-mail:"},
        {"Label2", "При поддержке:"},
        {"RzURLLabel1", "https://tessaview.example.org"},
    };
    // Named finds each widget by its object name and type within the window.
    for (const auto& [name, text] : texts)
        EXPECT_EQ(Named<QLabel>(about, name).text(), text) << name;
    EXPECT_EQ(Named<QLineEdit>(about, "Edit1").text(), "tessaview@example.org");
    EXPECT_EQ(Named<QPushButton>(about, "OK").text(), "OK");
}

TEST(AboutWindow, PlacesItsControls) {
    TFAbout about;
    // Widgets whose size does not depend on the font are checked to the pixel.
    const std::pair<const char*, QRect> fixed[] = {
        {"Bevel3", {0, 0, 370, 155}},         {"Bevel4", {8, 8, 353, 9}},
        {"StaticText1", {8, 16, 353, 41}},    {"Bevel2", {8, 64, 353, 9}},
        {"Bevel1", {64, 64, 9, 81}},          {"Edit1", {120, 88, 137, 19}},
        {"RzShapeButton1", {16, 80, 52, 52}}, {"OK", {288, 120, 75, 25}},
    };
    for (const auto& [name, rect] : fixed)
        EXPECT_EQ(Named<QWidget>(about, name).geometry(), rect) << name;
    // Labels keep their place and height and are at least as wide as designed, wider when the
    // face at hand needs it for the whole text.
    const std::pair<const char*, QRect> labels[] = {
        {"Label1", {80, 72, 121, 13}},
        {"Label3", {80, 88, 31, 13}},
        {"Label2", {80, 112, 82, 13}},
        {"RzURLLabel1", {80, 128, 162, 13}},
    };
    for (const auto& [name, rect] : labels) {
        const auto& label = Named<QLabel>(about, name);
        EXPECT_EQ(label.pos(), rect.topLeft()) << name;
        EXPECT_EQ(label.height(), rect.height()) << name;
        EXPECT_GE(label.width(), rect.width()) << name;
        // A label no narrower than its text's advance in its own font shows the whole text,
        // whichever face the system supplies.
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text())) << name;
    }
}

TEST(AboutWindow, DressesItsControls) {
    TFAbout about;
    EXPECT_TRUE(Named<QLabel>(about, "Label1").font().bold());
    EXPECT_TRUE(Named<QLabel>(about, "StaticText1").wordWrap());
    const auto& mail = Named<QLineEdit>(about, "Edit1");
    EXPECT_TRUE(mail.isReadOnly());
    EXPECT_FALSE(mail.hasFrame());
    EXPECT_TRUE(mail.font().underline());
    const auto& link = Named<tv::LinkLabel>(about, "RzURLLabel1");
    EXPECT_EQ(link.font().family(), "Verdana");
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    const auto& emblem = Named<tv::ShapeButton>(about, "RzShapeButton1");
    EXPECT_EQ(emblem.upPicture().size(), QSize(48, 48));
    EXPECT_EQ(emblem.downPicture().size(), QSize(48, 48));
    // The mask leaves out the corner at (0, 51) and keeps the centre at (26, 26), so only the
    // emblem's shape takes clicks.
    EXPECT_FALSE(emblem.mask().contains(QPoint(0, 51)));  // the emblem's background corner
    EXPECT_TRUE(emblem.mask().contains(QPoint(26, 26)));
    EXPECT_TRUE(Named<QPushButton>(about, "OK").isDefault());
}

TEST(AboutWindow, OpensItsLinkAndTurnsPurple) {
    TFAbout about;
    about.show();
    auto& link = Named<tv::LinkLabel>(about, "RzURLLabel1");
    QList<QUrl> opened;
    // The opener is replaced so that the click records the URL instead of handing it to the
    // system; returning true reports it opened, which turns the label purple.
    link.SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://tessaview.example.org")});
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0x80, 0, 0x80));
}

TEST(AboutWindow, ClosesWithItsDefaultButtonAndLeavesTheStateAsItWas) {
    struct Case {
        const char* how;
        std::function<void(QWidget&)> close;
        int result;
    };
    // Enter and the OK button both accept, as OK is the default button, while Escape rejects.
    const Case cases[] = {
        {"Enter", [](QWidget& w) { PressKey(w, Qt::Key_Return); }, QDialog::Accepted},
        {"OK", [](QWidget& w) { QTest::mouseClick(&Named<QPushButton>(w, "OK"), Qt::LeftButton); },
         QDialog::Accepted},
        {"Escape", [](QWidget& w) { PressKey(w, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        // A fresh main window for each case keeps one close from affecting the next case's checks.
        TForm1 form;
        bool emblemClickKeptItOpen = false;
        ModalDriver driver;
        driver.Then<TFAbout>([&](TFAbout& about) {
            // The emblem is clicked at its centre, inside the mask, before closing, to show that
            // it does not close the window.
            QTest::mouseClick(&Named<tv::ShapeButton>(about, "RzShapeButton1"), Qt::LeftButton, {},
                              QPoint(26, 26));
            emblemClickKeptItOpen = about.isVisible();
            c.close(about);
        });
        Choose(form, "NAProg");
        auto& about = Named<TFAbout>(form, "FAbout");
        EXPECT_EQ(about.result(), c.result) << c.how;
        EXPECT_FALSE(about.isVisible()) << c.how;
        EXPECT_TRUE(emblemClickKeptItOpen) << c.how;
        // A Tag of 0 and no files show that opening and closing the About window left the main
        // window's state as it was.
        EXPECT_EQ(form.State().Tag, 0);
        EXPECT_TRUE(form.State().Files.Empty());
        // Done confirms the driver's callback ran, so the checks above saw the window that was
        // actually shown.
        EXPECT_TRUE(driver.Done()) << c.how;
    }
}

// Помощь → Помощь, beside the About window: its line on Save As names both kinds of file it
// writes, and how the name chooses between them.
TEST(HelpWindow, SaysThatSaveAsWritesPngAsWellAsBmp) {
    TForm1 form;
    QString text;
    ModalDriver driver;
    driver.Then<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    Choose(form, "NHelp");
    const QStringList lines = text.split('\n');
    // The line on Save As is found by its start, as it is a line of the help text shown in the
    // message box.
    const auto saveAs = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QString::fromUtf8("Сохранить как... (Ctrl+S)"));
    });
    // ASSERT stops the test here, so saveAs is never dereferenced at the end of the list.
    ASSERT_NE(saveAs, lines.end()) << text.toStdString();
    for (const char* part : {"BMP", "PNG", ".png"})
        EXPECT_TRUE(saveAs->contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(driver.Done());
}

}  // namespace
