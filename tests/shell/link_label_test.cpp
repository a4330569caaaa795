// The link label: it opens its address when clicked and turns purple once it has.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QImage>
#include <QTest>
#include <QUrl>

#include "modal_driver.h"
#include "platform/widgets/link_label.h"
#include "qt_printers.h"

namespace {

const QColor kNavy(0, 0, 0x80);
const QColor kPurple(0x80, 0, 0x80);

// Whether the label, as drawn, shows text in the colour.
bool ShowsColour(tv::LinkLabel& label, const QColor& colour) {
    // Grabs the label as it is drawn and looks for one pixel that matches the colour exactly, so a
    // single fully coloured pixel of the text is enough to count.
    const QImage image = label.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

class ShownLabel {
  public:
    // Sets up a label that is underlined, holds the address and is shown, which is what each test
    // below needs.
    ShownLabel() {
        QFont underlined = label.font();
        underlined.setUnderline(true);
        label.setFont(underlined);
        label.setText("https://tessaview.example.org");
        // Sizes the label to fit its text, so a QTest click with no position lands at the widget's
        // centre, on the text.
        label.adjustSize();
        label.show();
    }
    tv::LinkLabel label;
};

TEST(LinkLabel, OpensItsAddressWhenClickedAndIsPurpleOnlyOnceOpened) {
    struct Case {
        bool opened;
        QColor colour;
    };
    // In one case the opener reports success and in the other failure; only success may mark the
    // label visited and turn it purple.
    for (const Case& c : {Case{true, kPurple}, Case{false, kNavy}}) {
        ShownLabel shown;
        QList<QUrl> asked;
        // The opener stands in for the desktop and returns c.opened, and asked records each
        // address it gets, so a single entry proves one open per click.
        shown.label.SetUrlOpener([&](const QUrl& url) {
            asked << url;
            return c.opened;
        });
        EXPECT_TRUE(ShowsColour(shown.label, kNavy));
        ModalDriver driver;  // a failure must show nothing
        QTest::mouseClick(&shown.label, Qt::LeftButton);
        EXPECT_EQ(asked, QList<QUrl>{QUrl("https://tessaview.example.org")});
        EXPECT_EQ(shown.label.Visited(), c.opened);
        EXPECT_TRUE(ShowsColour(shown.label, c.colour));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

// Q_OBJECT and the moc include at the end are needed because QDesktopServices::setUrlHandler calls
// the slot by its name.
class UrlReceiver : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened << url; }
};

TEST(LinkLabel, UsesTheDesktopsUrlHandlerByDefault) {
    UrlReceiver browser;
    QDesktopServices::setUrlHandler("https", &browser, "Open");
    ShownLabel shown;
    QTest::mouseClick(&shown.label, Qt::LeftButton);
    // The handler is unset while browser is still alive, so no later test can reach this object
    // once it is gone.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl("https://tessaview.example.org")});
    EXPECT_TRUE(shown.label.Visited());
}

TEST(LinkLabel, AReleaseOffTheLabelIsNoClick) {
    ShownLabel shown;
    int asked = 0;
    // The opener counts every call, so any open at all would make asked non-zero.
    shown.label.SetUrlOpener([&](const QUrl&) { return ++asked > 0; });
    QTest::mousePress(&shown.label, Qt::LeftButton, {}, QPoint(2, 2));
    // The press is inside the label and the release falls outside it, so no open may follow, and
    // the pointing-hand cursor must still be there afterwards.
    QTest::mouseRelease(&shown.label, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(shown.label.cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace

#include "link_label_test.moc"
