#pragma once
// The program's texts are Windows-1251; Qt's are Unicode. Every component
// crosses that boundary through these two functions.

#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString ToQString(std::string_view win1251);
std::string FromQString(const QString& text);

}  // namespace ui
