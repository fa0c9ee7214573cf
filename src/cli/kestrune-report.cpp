// kestrune-report: the change report of settings files for scripts and
// machines without a display (ReportCommand.h says what it does).
#include "cli/ReportCommand.h"

int main(int argc, char** argv) { return kestrune::RunReportCommand(argc, argv); }
