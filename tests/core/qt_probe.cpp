// Built only by the core_rejects_qt test, which expects this to fail: the core's include
// path must not reach Qt.
#include <QtCore/QString>
int probe() { return 0; }
