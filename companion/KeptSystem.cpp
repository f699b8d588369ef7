/*
 * Writes the typed system and the practice chain to the settings, each under its own group, and
 * reads them back. Each Stored function must mirror its Store function in keys, order and counts.
 * The settings can hold anything, or nothing at all, so the readers check sizes and counts and
 * return nothing rather than a partly filled value.
 */
#include "companion/KeptSystem.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>

namespace {

constexpr const char* kGroup = "companion/system";
constexpr const char* kChainGroup = "companion/practice";
constexpr int kCells = linalg::kLargestSize * linalg::kLargestSize;

// The texts are Windows-1251, so they are kept as raw bytes; QString::fromStdString would read
// them as UTF-8 and spoil the Cyrillic letters.
QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), qsizetype(text.size())); }

}  // namespace

void StoreSystem(const KeptSystem& system) {
    // The cells go into one flat list, row after row, hidden ones included, so its length does not
    // depend on the sizes chosen. StoredSystem relies on this order.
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
    // toInt reports failure for a missing key, so settings with no system stored are told apart
    // from a stored number.
    bool sizesRead = false, unknownsRead = false;
    system.equations = settings.value(QStringLiteral("equations")).toInt(&sizesRead);
    system.unknowns = settings.value(QStringLiteral("unknowns")).toInt(&unknownsRead);
    const QVariantList cells = settings.value(QStringLiteral("cells")).toList();
    const QVariantList fields = settings.value(QStringLiteral("fields")).toList();
    const auto inRange = [](int size) { return size >= 1 && size <= linalg::kLargestSize; };
    // The counts must match exactly, since the loops below index the lists without further checks.
    // A list stored with another largest size is refused whole.
    if (!sizesRead || !unknownsRead || !inRange(system.equations) || !inRange(system.unknowns) ||
        cells.size() != kCells || fields.size() != linalg::kLargestSize)
        return std::nullopt;
    // Undoes the row-by-row order: with a largest size of 6, index 8 is row 1, column 2.
    for (int i = 0; i < kCells; ++i)
        system.cells[i / linalg::kLargestSize][i % linalg::kLargestSize] = cells[i].toByteArray().toStdString();
    for (int i = 0; i < linalg::kLargestSize; ++i) system.fields[i] = fields[i].toByteArray().toStdString();
    return system;
}

void StoreChain(const KeptChain& chain) {
    // Each matrix row becomes one string with spaces between entries, such as "1 -3/4 0". An entry
    // must therefore be neither empty nor contain a space, or the row would split into a different
    // number of entries when read.
    QStringList rows;
    for (const auto& row : chain.start) {
        QStringList entries;
        for (const std::string& entry : row) entries << QString::fromStdString(entry);
        rows << entries.join(QLatin1Char(' '));
    }
    QStringList operations;
    for (const std::string& operation : chain.operations) operations << QString::fromStdString(operation);
    QSettings settings = CompanionSettings();
    settings.beginGroup(QString::fromLatin1(kChainGroup));
    settings.setValue(QStringLiteral("shape"), chain.shape);
    settings.setValue(QStringLiteral("start"), rows);
    settings.setValue(QStringLiteral("operations"), operations);
    settings.endGroup();
    settings.sync();
}

std::optional<KeptChain> StoredChain() {
    QSettings settings = CompanionSettings();
    settings.beginGroup(QString::fromLatin1(kChainGroup));
    KeptChain chain;
    bool shapeRead = false;
    chain.shape = settings.value(QStringLiteral("shape")).toInt(&shapeRead);
    const QStringList rows = settings.value(QStringLiteral("start")).toStringList();
    // The range of the shape is checked here because it is stored as a plain int; an empty list of
    // rows also covers the case where no chain was stored.
    if (!shapeRead || chain.shape < 0 || chain.shape > 2 || rows.isEmpty() || rows.size() > linalg::kLargestSize)
        return std::nullopt;
    for (const QString& row : rows) {
        chain.start.emplace_back();
        for (const QString& entry : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) chain.start.back().push_back(entry.toStdString());
        // Every row must be as long as the first, and not empty, so that the result is a true
        // rectangle. The limit on columns is twice the largest size, 12 when that is 6.
        if (chain.start.back().size() != chain.start.front().size() || chain.start.back().empty() ||
            chain.start.back().size() > 2 * linalg::kLargestSize)
            return std::nullopt;
    }
    // The operations are handed back as texts, without checking that they can be read as steps. A
    // missing list gives a chain with no steps, which is valid.
    for (const QString& operation : settings.value(QStringLiteral("operations")).toStringList())
        chain.operations.push_back(operation.toStdString());
    return chain;
}
