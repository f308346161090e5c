// Printing: the print dialog, a page context measured in points, and a printer of a text area's text.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;
class TextArea;

// A surface for the chosen printer, one page at a time. Coordinates are points (1/72 inch) from
// the top left corner of the printable area, whatever the printer's resolution; sizes are points.
class Graphics final
{
public:
    // Starts the job on the printer; check isActive() before drawing.
    explicit Graphics(std::unique_ptr<QPrinter> printer);
    // Ends the job and sends the pages to the printer.
    ~Graphics();

    bool isActive() const;

    QString TextFont() const { return family_; }
    void setTextFont(const QString& family);
    int TextSize() const { return size_; }
    void setTextSize(int points);
    bool Bold() const { return bold_; }
    void setBold(bool bold);
    QColor ForeColor() const { return color_; }
    void setForeColor(const QColor& color);

    // Draws text on one line, its baseline at y.
    void DrawString(const QString& text, double x, double y);
    void NextPage();

    // The font that the current settings stand for on this system.
    QFont font() const;
    QPainter& painter() const { return *painter_; }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString family_ = QStringLiteral("Arial");
    int size_ = 12;
    bool bold_ = false;
    QColor color_ = Qt::black;
};

// The standard print dialog: the page context of the chosen printer, or nullptr when the player
// cancels. When the printer cannot start, the player is told and nullptr comes back.
std::unique_ptr<Graphics> OpenPrinterDialog();

// Lays a text area's text out in a column, in the page context's current font and colour, and
// draws it block by block.
class StyledTextPrinter final
{
public:
    StyledTextPrinter(const TextArea& area, Graphics& graphics, double width);
    ~StyledTextPrinter();

    // Draws as many of the remaining lines as fit into height, with the block's top left corner at
    // (x, y). A line taller than height is drawn on its own, so every call makes progress.
    void DrawBlock(double x, double y, double height);
    // True once every line has been drawn (EOF itself is a C macro).
    bool Eof() const { return next_ >= lines_.size(); }

private:
    struct Line
    {
        int block;
        int index;
        double top;
        double bottom;
    };

    Graphics& graphics_;
    std::unique_ptr<QTextDocument> document_;
    QList<Line> lines_;
    qsizetype next_ = 0;
};
