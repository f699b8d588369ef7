/*
 * Opens the help page that lies beside the program, and places a report on the clipboard in
 * several formats at once, from which the receiving program picks the one it understands.
 */
#include "companion/CompanionDesktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include "components/QtText.h"
#include "platform/Shell.h"

void OpenCompanionHelp() {
    const QString page = QCoreApplication::applicationDirPath() + QStringLiteral("/Page/companion.htm");
    shell::OpenDocument(ui::FromQString(page));
}

void CopyToClipboard(const std::string& plainText, const std::string& html, const std::string& rtf) {
    // Not deleted here: the clipboard takes ownership of the object in setMimeData.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(plainText));
    data->setHtml(QString::fromStdString(html));
    // LibreOffice asks for the first, other programs for the second.
    data->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(rtf));
    data->setData(QStringLiteral("text/richtext"), QByteArray::fromStdString(rtf));
    QGuiApplication::clipboard()->setMimeData(data);
}
