/*
 * Shows a PdfChooserSheet on the SheetHost and passes its result to done. It returns false when
 * there is no host, while a sheet is up, or while the host window is hidden; otherwise it returns
 * what present returns.
 */
#include "ui/QtPdfFileChooser.h"

#include "ui/PdfChooserSheet.h"
#include "ui/popup/SheetHost.h"
#include "ui/popup/SheetWindow.h"

#include <QWidget>

QtPdfFileChooser::QtPdfFileChooser(SheetHost* sheets, std::function<std::optional<QString>()> currentFile)
    : m_sheets(sheets)
    , m_currentFile(std::move(currentFile))
{
}

bool QtPdfFileChooser::choosePdf(const QString& title, std::function<void(std::optional<QString>)> done)
{
    if (!m_sheets || m_sheets->isPresenting())
        return false;
    QWidget* host = m_sheets->hostWindow();
    if (!host || !host->isVisible())
        return false;
    auto* sheet
        = new PdfChooserSheet(title, PdfChooserSheet::startFolderFor(m_currentFile ? m_currentFile() : std::nullopt));
    // With m_sheets as the context, the relay is dropped if the host is destroyed first.
    QObject::connect(sheet, &PdfChooserSheet::finished, m_sheets.data(),
        [done = std::move(done)](const std::optional<QString>& path) {
            if (done)
                done(path);
        });
    return m_sheets->present(sheet);
}
