#pragma once
// The product folder window tests give the main window. Tests that click
// Help or the option button catch what would reach the desktop, so the
// folder need not exist; tests of the real folder use ProductFolder().

inline constexpr const char* kTestProductFolder = "/kelvano-test/product";
