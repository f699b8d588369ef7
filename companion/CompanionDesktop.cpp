#include "companion/CompanionDesktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include "components/QtText.h"
#include "platform/Shell.h"

void OpenHelpSection(const std::string& section) {
    const QString page = QCoreApplication::applicationDirPath() + QStringLiteral("/Page/index.htm");
    shell::OpenDocumentSection(ui::FromQString(page), section);
}

void CopyToClipboard(const std::string& plainText, const std::string& html) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(plainText));
    data->setHtml(QString::fromStdString(html));
    QGuiApplication::clipboard()->setMimeData(data);
}
