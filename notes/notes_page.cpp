#include "notes/notes_page.h"

#include "platform/theme.h"

namespace lumeo {

NotesPage::NotesPage(QWidget* parent) : QWidget(parent) {
    FillWithTheme(*this);
}

}  // namespace lumeo
