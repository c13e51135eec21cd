/*
 * Supplies the statistics window's maker: the one given to use_statistics_maker, or else the entry
 * point of the module loaded at the first call, which then stays the chosen maker for all later
 * calls.
 */
#include "ui/statistics_module.h"

#include "modules/private_module.h"

namespace gridlark::ui {
namespace {

// A function-local static, so the pointer is null before any caller reads or sets it.
MakeStatisticsWindow*& chosen_maker() {
  static MakeStatisticsWindow* maker = nullptr;
  return maker;
}

}  // namespace

void use_statistics_maker(MakeStatisticsWindow* maker) { chosen_maker() = maker; }

QDialog* make_statistics_window(const RecordSummary& summary, const std::string& language_code, qreal scale,
                                QWidget* parent, std::string& problem) {
  if (chosen_maker() == nullptr) {
    // Static, so loading is tried only once per run; after a failed load each later call gives
    // back the same problem without trying again.
    static const PrivateModule module =
        load_private_module(kStatisticsModuleName, GRIDLARK_STATISTICS_MODULE_DIR, kStatisticsModuleEntry);
    if (module.entry == nullptr) {
      problem = module.problem;
      return nullptr;
    }
    chosen_maker() = reinterpret_cast<MakeStatisticsWindow*>(module.entry);
  }
  return chosen_maker()(summary, language_code, scale, parent);
}

}  // namespace gridlark::ui
