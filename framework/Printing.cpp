// Printing: the print dialog, a page context measured in points, and a printer of a text area's text.
#include "framework/print/Printing.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Controls.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double pointsPerInch = 72.0;

// Courier keeps its fixed pitch even where its stand-in is missing too.
QFont resolveFamily(const QString& family)
{
    QFont font = namedFont(family);
    if (!family.startsWith(u"Courier"_s, Qt::CaseInsensitive))
        return font;
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch())
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    return font;
}

std::unique_ptr<QPrinter> choosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (const std::optional<bool> scripted = TestSeams::hooks::printDialogAnswer()) {
        if (!*scripted)
            return nullptr;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(TestSeams::hooks::pdfPath());
        return printer;
    }
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace

Graphics::Graphics(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)), painter_(new QPainter)
{
    if (!painter_->begin(printer_.get()))
        return;
    const double scale = printer_->resolution() / pointsPerInch;
    painter_->scale(scale, scale);
    painter_->setPen(color_);
    painter_->setFont(font());
}

Graphics::~Graphics()
{
    if (painter_->isActive())
        painter_->end();
}

bool Graphics::isActive() const
{
    return painter_->isActive();
}

void Graphics::setTextFont(const QString& family)
{
    family_ = family;
    painter_->setFont(font());
}

void Graphics::setTextSize(int points)
{
    size_ = points;
    painter_->setFont(font());
}

void Graphics::setBold(bool bold)
{
    bold_ = bold;
    painter_->setFont(font());
}

void Graphics::setForeColor(const QColor& color)
{
    color_ = color;
    painter_->setPen(color_);
}

void Graphics::DrawString(const QString& text, double x, double y)
{
    painter_->drawText(QPointF(x, y), text);
}

void Graphics::NextPage()
{
    printer_->newPage();
}

QFont Graphics::font() const
{
    QFont font = resolveFamily(family_);
    // The painter is scaled to points, so one pixel of the font is one point on paper.
    font.setPixelSize(size_);
    font.setBold(bold_);
    // Hinting fits letters to a screen's pixels, and how much depends on the machine's settings;
    // on paper every letter keeps its designed width.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::unique_ptr<Graphics> OpenPrinterDialog()
{
    std::unique_ptr<QPrinter> printer = choosePrinter();
    if (!printer)
        return nullptr;
    auto graphics = std::make_unique<Graphics>(std::move(printer));
    if (!graphics->isActive()) {
        MsgBox(u"The printer could not be started, so nothing was printed."_s);
        return nullptr;
    }
    return graphics;
}

StyledTextPrinter::StyledTextPrinter(const TextArea& area, Graphics& graphics, double width)
    : graphics_(graphics), document_(std::make_unique<QTextDocument>())
{
    document_->setDocumentMargin(0);
    // Layout in the font's own metrics, not the screen's rounded ones, so lines measure as on paper.
    document_->setUseDesignMetrics(true);
    document_->setDefaultFont(graphics.font());
    QTextOption option = document_->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_->setDefaultTextOption(option);
    document_->setPlainText(area.toPlainText());
    document_->setTextWidth(width);
    document_->size(); // lays the whole text out

    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double blockTop = layout->position().y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines_.append({block.blockNumber(), i, blockTop + line.y(), blockTop + line.y() + line.height()});
        }
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    if (Eof())
        return;
    const double first = lines_[next_].top;
    QPainter& painter = graphics_.painter();
    painter.setPen(graphics_.ForeColor());
    do {
        const Line& line = lines_[next_];
        const QTextLayout* layout = document_->findBlockByNumber(line.block).layout();
        layout->lineAt(line.index).draw(&painter, QPointF(x, y - first + layout->position().y()));
        ++next_;
    } while (!Eof() && lines_[next_].bottom - first <= height);
}
