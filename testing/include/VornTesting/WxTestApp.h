#pragma once

// Starts wxWidgets (GTK on X11) once per test process; every GUI test calls
// it and shares the one application. wx assertions become test failures and
// wx log messages go to standard error, so neither opens a dialog. Answers
// false when no display can be opened.
bool EnsureWxApp();

// Makes wx assertions test failures; for suites whose wx application is not
// the one EnsureWxApp starts.
void FailTestsOnWxAsserts();
