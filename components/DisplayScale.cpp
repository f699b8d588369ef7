/*
 * Switches Qt's window scaling off through the environment and works out the dpi the program
 * scales by instead. The constructor saves both variables in function-local statics, and Restore()
 * writes them back. UserScaleFactor() reads the saved copy, because the constructor removes the
 * variable itself, so the constructor must run before the first DisplayDpi().
 */
#include "components/DisplayScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>

namespace ui {
namespace {

constexpr const char* kEnableScalingVariable = "QT_ENABLE_HIGHDPI_SCALING";
constexpr const char* kScaleFactorVariable = "QT_SCALE_FACTOR";

struct SavedVariable {
    const char* name;
    std::optional<QByteArray> value;

    void Put() const {
        // A variable that was unset is removed again, not left set to an empty text.
        if (value) qputenv(name, *value);
        else qunsetenv(name);
    }
};

SavedVariable Saved(const char* name) {
    return {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt};
}

SavedVariable& SavedEnableScaling() {
    static SavedVariable saved{kEnableScalingVariable, std::nullopt};
    return saved;
}

SavedVariable& SavedScaleFactor() {
    static SavedVariable saved{kScaleFactorVariable, std::nullopt};
    return saved;
}

// The user's QT_SCALE_FACTOR, which the program applies itself; 1 when unset
// or not a positive number.
double UserScaleFactor() {
    const std::optional<QByteArray>& text = SavedScaleFactor().value;
    bool ok = false;
    const double factor = text ? text->toDouble(&ok) : 1.0;
    return ok && factor > 0 ? factor : 1.0;
}

}  // namespace

QtWindowScalingOff::QtWindowScalingOff() {
    SavedEnableScaling() = Saved(kEnableScalingVariable);
    SavedScaleFactor() = Saved(kScaleFactorVariable);
    qputenv(kEnableScalingVariable, "0");
    qunsetenv(kScaleFactorVariable);
}

void QtWindowScalingOff::Restore() {
    SavedEnableScaling().Put();
    SavedScaleFactor().Put();
}

int DisplayDpi() {
    // The first call fixes the value for the whole run; made without a screen, it would keep
    // kDesignDpi times the user's factor.
    static const int dpi = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double fontDpi = screen ? screen->logicalDotsPerInchY() : kDesignDpi;
        return static_cast<int>(std::lround(fontDpi * UserScaleFactor()));
    }();
    return dpi;
}

double DevicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Half the divisor, added before the integer division, rounds half up: 18 at 120 dpi is 22.5, and
// (2160 + 48) / 96 gives 23.
int ScaledToDisplay(int designedPixels) { return (designedPixels * DisplayDpi() + kDesignDpi / 2) / kDesignDpi; }

}  // namespace ui
