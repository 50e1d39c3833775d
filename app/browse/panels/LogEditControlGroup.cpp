/*
 * Ignores which field reported and asks the panel to commit its edits after each one.
 */
#include "browse/panels/LogEditControlGroup.h"

#include "browse/panels/VornLogPanelWidget.h"

LogEditControlGroup::LogEditControlGroup(VornLogPanelWidget* owner) : panel(owner) {}

LogEditControlGroup::~LogEditControlGroup() = default;

void LogEditControlGroup::ControlSelected(unsigned, VornControl*) { panel->CommitEdits(); }
