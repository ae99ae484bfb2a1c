#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QTreeWidget;

// The language sheet: a search field over the offered languages, a checkmark on the
// language in use. Clicking a row makes it the interface language and asks to close;
// Cancel only asks to close.
class LanguageSelectorView : public QWidget {
    Q_OBJECT
public:
    explicit LanguageSelectorView(QWidget* parent = nullptr);

    QString selectedLanguage() const { return m_selectedLanguage; }
    QString searchText() const;
    // The codes of the rows shown, in order.
    QStringList shownCodes() const;

Q_SIGNALS:
    void dismissRequested();

private:
    void fillList();
    void selectLanguage(const QString& code);

    QString m_selectedLanguage;
    bool m_chosen = false; // a click and an activation of the same row choose once
    QLineEdit* m_search = nullptr;
    QTreeWidget* m_list = nullptr;
};
