#include "companion/KeptSystem.h"

#include <QByteArray>
#include <QVariant>

namespace {

constexpr const char* kGroup = "companion/system";
constexpr int kCells = linalg::kLargestSize * linalg::kLargestSize;

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), qsizetype(text.size())); }

}  // namespace

void StoreSystem(const KeptSystem& system) {
    QVariantList cells, fields;
    for (const auto& row : system.cells)
        for (const std::string& cell : row) cells.append(Bytes(cell));
    for (const std::string& field : system.fields) fields.append(Bytes(field));
    QSettings settings = CompanionSettings();
    settings.beginGroup(QString::fromLatin1(kGroup));
    settings.setValue(QStringLiteral("equations"), system.equations);
    settings.setValue(QStringLiteral("unknowns"), system.unknowns);
    settings.setValue(QStringLiteral("cells"), cells);
    settings.setValue(QStringLiteral("fields"), fields);
    settings.endGroup();
    settings.sync();
}

std::optional<KeptSystem> StoredSystem() {
    QSettings settings = CompanionSettings();
    settings.beginGroup(QString::fromLatin1(kGroup));
    KeptSystem system;
    bool sizesRead = false, unknownsRead = false;
    system.equations = settings.value(QStringLiteral("equations")).toInt(&sizesRead);
    system.unknowns = settings.value(QStringLiteral("unknowns")).toInt(&unknownsRead);
    const QVariantList cells = settings.value(QStringLiteral("cells")).toList();
    const QVariantList fields = settings.value(QStringLiteral("fields")).toList();
    const auto inRange = [](int size) { return size >= 1 && size <= linalg::kLargestSize; };
    if (!sizesRead || !unknownsRead || !inRange(system.equations) || !inRange(system.unknowns) ||
        cells.size() != kCells || fields.size() != linalg::kLargestSize)
        return std::nullopt;
    for (int i = 0; i < kCells; ++i)
        system.cells[i / linalg::kLargestSize][i % linalg::kLargestSize] = cells[i].toByteArray().toStdString();
    for (int i = 0; i < linalg::kLargestSize; ++i) system.fields[i] = fields[i].toByteArray().toStdString();
    return system;
}
