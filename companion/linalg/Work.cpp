/*
 * Checks the typed entries against what the chosen method needs, reads them into exact values and
 * runs the method's work function on them. The shape is judged before an entry is parsed, so the
 * checks look only at sizes and at the method's table row. One report builder takes the opening
 * lines and then the method's steps, and its lines leave together with the outcome in a
 * WorkedReport, which PlainText renders.
 */
#include "companion/linalg/Work.h"

#include "companion/linalg/Render.h"
#include "companion/linalg/Worked.h"
#include "rtl/Win1251.h"

namespace linalg {

namespace {

[[noreturn]] void RefuseShape(const std::string& why) { throw ShapeError(rtl::Win1251FromUtf8(why)); }

// A b typed for a method that never reads it is ignored: its length goes unchecked and its texts
// unparsed.
bool ReadsRightHandSide(const MethodRow& row, const TypedEntries& entries) {
    return !entries.b.empty() && row.rightHandSide != RightHandSide::Never;
}

void CheckShape(const MethodRow& method, const TypedEntries& entries) {
    CheckMatrixShape(entries);
    // CheckMatrixShape has already refused an A without rows, so a[0] exists here.
    const int rows = static_cast<int>(entries.a.size()), columns = static_cast<int>(entries.a[0].size());
    const std::string caption = std::string("«") + method.caption + "»";
    if (method.shape == Shape::Square && rows != columns)
        RefuseShape(caption + " потребує квадратної матриці: рівнянь має бути стільки ж, скільки невідомих.");
    if (method.rightHandSide == RightHandSide::Needed && entries.b.empty())
        RefuseShape(caption + " потребує стовпця вільних членів b.");
    if (ReadsRightHandSide(method, entries)) CheckRightHandSideLength(entries);
}

}  // namespace

void CheckMatrixShape(const TypedEntries& entries) {
    const int rows = static_cast<int>(entries.a.size());
    // With no rows this gives 0 without touching a[0]; the range check below then refuses that
    // case and an empty first row alike.
    const int columns = rows > 0 ? static_cast<int>(entries.a[0].size()) : 0;
    const std::string largest = std::to_string(kLargestSize);
    if (rows < 1 || rows > kLargestSize || columns < 1 || columns > kLargestSize)
        RefuseShape("Матриця A має мати від 1 до " + largest + " рядків і від 1 до " + largest + " стовпців.");
    for (const auto& row : entries.a)
        if (static_cast<int>(row.size()) != columns) RefuseShape("Рядки матриці A мають різну довжину.");
}

void CheckRightHandSideLength(const TypedEntries& entries) {
    const size_t rows = entries.a.size();
    if (entries.b.size() != rows)
        RefuseShape("Вільних членів b має бути стільки ж, скільки рядків матриці A (" + std::to_string(rows) + ").");
}

WorkedReport Work(Method method, const TypedEntries& entries, char decimalSeparator, Detail detail) {
    const MethodRow& row = RowOf(method);
    CheckShape(row, entries);
    const bool withB = ReadsRightHandSide(row, entries);
    // FromTexts is given a b in either case, so an unread one is replaced by zeros, one per row;
    // withB keeps them out of the opening lines and the returned entries.
    const std::vector<std::string> noB(entries.a.size(), "0");
    const LinearSystem system = LinearSystem::FromTexts(entries.a, withB ? entries.b : noB, decimalSeparator);

    // Every report opens with the system, then its matrix, each once.
    ReportBuilder report;
    if (withB) WriteEquations(report, system);
    WriteMatrix(report, system, withB);
    WriteTypedEntries(report, entries.a, withB ? entries.b : std::vector<std::string>{}, system.A(), system.B());
    Outcome outcome;
    row.work(MethodInput{system, withB, detail}, report, outcome);
    return WorkedReport(std::move(report.lines), std::move(outcome),
                        {system.A(), withB ? system.B() : std::vector<Rational>{}});
}

std::string PlainText(const WorkedReport& report, const NumberStyle& style) {
    return RenderPlainText(report.Lines(), style);
}

}  // namespace linalg
