/*
 * Wraps Qt's application so that a failed command ends in an error box and the program goes on.
 * The constructor sets up title, global pointer, translations, look, icon and decimal separator;
 * windows are created after it, and Run shows the main one and enters the event loop. Events pass
 * through notify, which hands exceptions to ShowException, as does the reporter given to the
 * components.
 */
#include "app/frame/Application.h"

#include <QEvent>
#include <QWidget>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "components/ClassicLook.h"
#include "components/Dispatch.h"
#include "components/QtText.h"
#include "app/frame/ErrorBox.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"

namespace frame {

TApplication* Application = nullptr;

namespace {

// The program icon in the title bar's and task bar's sizes; larger ones come
// from the installed icon theme.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/kelvano-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Qt's own texts (the fields' context menu) in the user's language, where
// Qt has a translation for it.
void InstallQtTranslations(QApplication& application) {
    // Installing a translator does not transfer ownership, so the application is its parent; one
    // that fails to load is deleted at once.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

std::string ApplicationTitle(const std::string& executablePath) {
    QString name = QFileInfo(QString::fromStdString(executablePath)).fileName();
    // A name that starts with "." has nothing before the cut and gives an empty title.
    name = name.section(QLatin1Char('.'), 0, 0);
    return ui::FromQString(name.left(1) + name.mid(1).toLower());
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      title_(ApplicationTitle(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toStdString())) {
    QtWindowScalingOff::Restore();
    Application = this;
    InstallQtTranslations(*this);
    ui::InstallClassicLook();
    setWindowIcon(ProgramIcon());
    rtl::SetDecimalSeparator(rtl::UserDecimalSeparator());
    ui::SetExceptionReporter([this](const std::exception& exception) { ShowException(exception); });
}

TApplication::~TApplication() {
    // The reporter captures this, so it goes first; the windows follow while Application and the
    // Qt base still exist for their destructors.
    ui::SetExceptionReporter(nullptr);
    otherForms_.clear();
    mainForm_.reset();
    Application = nullptr;
}

int TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    return exec();
}

void TApplication::ShowException(const std::exception& exception) const {
    // Only an Exception carries the UTF-8 text; for others the empty string makes the box show
    // what().
    const auto* own = dynamic_cast<const Exception*>(&exception);
    ShowErrorBox(title_, exception.what(), own ? own->Written() : std::string());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Exceptions must not unwind through Qt's event loop; one caught here leaves the event
    // reported as unhandled.
    try {
        // The desktop announced changed regional settings.
        if (event->type() == QEvent::LocaleChange && mainForm_ && receiver == static_cast<QObject*>(mainForm_->Window()))
            rtl::SetDecimalSeparator(rtl::UserDecimalSeparator());
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        ShowException(exception);
    } catch (...) {
        ShowException(Exception("Unknown exception"));
    }
    return false;
}

}  // namespace frame
