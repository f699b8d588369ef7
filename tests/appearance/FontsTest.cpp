// The classic look the application installs and the font each control
// actually draws with (what the font database resolved, not what was asked).

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

const QString kWindowFamily = QStringLiteral("MS Sans Serif");

// The title face when its package is installed, else the fallback.
QString TitleFamily() {
    return QFileInfo::exists(QStringLiteral("/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf"))
               ? QStringLiteral("Yanone Kaffeesatz")
               : QStringLiteral("DejaVu Sans");
}

class FontsTest : public MainWindowTest {};

TEST_F(FontsTest, ApplicationUsesTheClassicWindowsStyleAndFont) {
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("windows"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), kWindowFamily);
    // The face has bitmap strikes only: character height 11 is drawn from
    // its 13-pixel strike, whose cell is the 13-pixel text height.
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), 13);
    EXPECT_EQ(QFontMetrics(QApplication::font()).height(), 13);
}

// Texts draw letter by letter: the window face would put its "™" ligature in
// place of "TM" ("HTML" drawn as "H™L"), so a text is exactly as wide as its
// letters one by one.
TEST_F(FontsTest, TextsDrawWithoutLigatures) {
    const QFontMetrics metrics(QApplication::font());
    for (const QString text : {"TM", "HTML", "fi", "ffl"}) {
        int letters = 0;
        for (QChar letter : text) letters += metrics.horizontalAdvance(letter);
        EXPECT_EQ(metrics.horizontalAdvance(text), letters) << text.toStdString();
    }
}

TEST_F(FontsTest, ProgramIconComesInTheDesktopsSizes) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 32, 48}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

TEST_F(FontsTest, EveryControlButTheTitleDrawsInTheWindowFont) {
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6", "RadioGroup1", "RadioButton1",
                             "RadioButton2", "BitBtn1", "BitBtn2", "BitBtn3", "StringGrid1", "BitBtn4", "BitBtn5",
                             "BitBtn6", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
        const QWidget* control = Control(name);
        EXPECT_EQ(QFontInfo(control->font()).family(), kWindowFamily) << name;
        EXPECT_EQ(control->font().pixelSize(), 11) << name;
        EXPECT_EQ(control->fontMetrics().height(), 13) << name;
    }
}

TEST_F(FontsTest, TitleDrawsInTheDecorativeFaceAt19Pixels) {
    const QFontInfo drawn(Control("Label1")->font());
    EXPECT_EQ(drawn.family(), TitleFamily());
    EXPECT_EQ(drawn.pixelSize(), 19);
}

TEST_F(FontsTest, WindowFontIsDrawnUnsmoothed) {
    EXPECT_TRUE(form.Client()->font().styleStrategy() & QFont::NoAntialias);
}

}  // namespace

namespace {

// The window face makes a "™" of "TM" when shaped: "Сторінка HTML" drew
// "Сторінка H™L". Every letter of a caption must be its own glyph.
TEST_F(FontsTest, WindowTextsFormNoLigatures) {
    for (const char* text : {"HTML", "Сторінка HTML (*.html)", "fi ffl TM"}) {
        QTextLayout layout(QString::fromUtf8(text), QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes().size();
        EXPECT_EQ(glyphs, QString::fromUtf8(text).size()) << text;
    }
}

}  // namespace
