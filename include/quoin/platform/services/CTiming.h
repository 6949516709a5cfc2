// The scoped timer of costly operations, and the switch that turns all timing on.
#pragma once

#include <quoin/platform/Export.h>
#include <quoin/platform/containers/CString.h>

#include <vector>

/// Times the scope it lives in under a label within a group.
///
/// Timing is off until a caller switches it on with `SetEnabled`. While off, constructing and
/// destroying a timer costs one predictable branch each: no clock is read and no string is built
/// or copied (pass literals to the `const wchar_t*` form to avoid building `CString`s at the call
/// site too). While on, each timer adds one call and its elapsed time to the record of its
/// (group, label). The records are process-wide and thread-safe. The two bool arguments are the
/// host's reporting options; they are accepted and have no effect here.
class QUOIN_API CTiming {
 public:
  /// What has been measured for one (group, label) since the last `Reset`.
  struct Measurement {
    CString group;
    CString label;
    long long calls = 0;
    double seconds = 0.0;
  };

  CTiming(const CString& label, bool report, const CString& group, bool nested);
  CTiming(const wchar_t* label, bool report, const wchar_t* group, bool nested);
  virtual ~CTiming();
  CTiming(const CTiming&) = delete;
  CTiming& operator=(const CTiming&) = delete;

  /// Switches timing on or off for timers and numbered clocks made from then on. A timer made
  /// while on still records when destroyed after timing is switched off.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  /// Every record, ordered by group and then label.
  static std::vector<Measurement> Measurements();
  /// Forgets every record of the timers and of the numbered clocks.
  static void Reset();

 private:
  void Start(const wchar_t* label, int labelLength, const wchar_t* group, int groupLength);

  void* m_record = nullptr;  // the record to add to; null while timing was off
  long long m_startNanoseconds = 0;
};
