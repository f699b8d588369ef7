#pragma once
// The folder the program's help page and companion program live in, fixed
// when the program is built: the build tree's product folder for a program
// run from the build, the installed product folder for an installed one.
// Defined by the product-folder library an executable links (see
// platform/CMakeLists.txt); the executable hands it to its window.

#include <string>

std::string ProductFolder();
