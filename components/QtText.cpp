#include "components/QtText.h"

#include "rtl/Win1251.h"

namespace ui {

QString ToQString(std::string_view win1251) {
    const std::string utf8 = rtl::Utf8FromWin1251(win1251);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
    // Composed first: "и" with a combining breve is "й", which the code page has.
    const QByteArray utf8 = text.normalized(QString::NormalizationForm_C).toUtf8();
    return rtl::Win1251FromUtf8(std::string_view(utf8.constData(), utf8.size()));
}

}  // namespace ui
