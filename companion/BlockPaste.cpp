/*
 * Splits pasted text into rows of equal length and then judges, from the sizes alone, whether they
 * fit the window's entries and reach into b.
 */
#include "companion/BlockPaste.h"

#include <QRegularExpression>
#include <QStringList>

QString WithPlainMinus(QString text) { return text.replace(QChar(0x2212), QLatin1Char('-')); }

std::optional<Block> ParseBlock(const QString& text) {
    static const QRegularExpression kSeparators(QStringLiteral("[\\t ;]+"));
    Block block;
    for (const QString& line : WithPlainMinus(text).split(QRegularExpression(QStringLiteral("\\r?\\n")))) {
        const QString trimmed = line.trimmed();
        // The line end that closes a copied block therefore adds no row.
        if (trimmed.isEmpty()) continue;
        std::vector<std::string> row;
        for (const QString& entry : trimmed.split(kSeparators, Qt::SkipEmptyParts)) row.push_back(entry.toStdString());
        if (!block.empty() && row.size() != block.front().size()) return std::nullopt;
        block.push_back(std::move(row));
    }
    if (block.empty()) return std::nullopt;
    return block;
}

// block must hold a row, which ParseBlock guarantees for what it returns.
BlockPlace PlaceBlock(const Block& block, int row, int column, int equations, int unknowns) {
    const int rows = int(block.size());
    const int columns = int(block.front().size());
    if (row + rows > equations) return {};
    if (column + columns <= unknowns) return {.fits = true};
    // With three unknowns, four columns at column 0 put the fourth into b; from column 1 they are
    // refused.
    if (column == 0 && columns == unknowns + 1) return {.fits = true, .fillsRightHandSide = true};
    return {};
}
