#pragma once
// The program's texts are Windows-1251; Qt's are Unicode. Every component
// crosses that boundary through these two functions. A Unicode text is
// composed (NFC) before its conversion, and what the code page lacks becomes
// "?":
//   FromQString(u"\u0438\u0306")  -> "\xE9" (й from и and a combining breve)
//   FromQString(u"x\U0001F600")   -> "x?"

#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString ToQString(std::string_view win1251);
std::string FromQString(const QString& text);

}  // namespace ui
