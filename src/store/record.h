// Typed access to the store. A section is an attribute and a key is an entity, so a Record is one
// entity (a player, a sect, a boss) across all sections, and a field says how to read one of them.
#pragma once

#include <string>
#include <string_view>

#include "store/datetime.h"
#include "store/game_store.h"
#include "text/numbers.h"

namespace xinghe {

// The stored word for "nothing": no title, no sect, a free slot.
inline constexpr std::string_view kNone = "无";

struct TextField : Section {};
struct NumberField : Section {};  // Missing reads as 0.
struct TimeField : Section {};    // Missing reads as the earliest date.

// A value that the game has only once: a field with a key of its own.
template <typename Field>
struct Setting {
  Field field;
  std::string_view key;
};

// A handle, cheap to copy and valid within its unit of work. It holds no values: every call goes
// to the store.
class Record {
 public:
  Record(GameStore& store, std::string_view key) : store_(&store), key_(key) {}

  GameStore& store() const { return *store_; }
  const std::string& key() const { return key_; }

  // The stored text of any field, as it stands.
  std::string Text(Section section) const { return store_->IniRead(section, key_); }

  std::string Get(TextField field) const { return Text(field); }
  Number Get(NumberField field) const { return ToInt64(Text(field)); }
  Datetime Get(TimeField field) const { return ToDatetime(Text(field)); }

  void Set(TextField field, std::string_view text) { store_->IniWrite(field, key_, text); }
  void Set(NumberField field, Number number) { store_->IniWrite(field, key_, ToText(number)); }
  void Set(TimeField field, Datetime time) { store_->IniWrite(field, key_, ToText(time)); }

  // Gives the new value, which stops at the limits of a Number.
  Number Add(NumberField field, Number amount) {
    const Number sum = CappedAdd(Get(field), amount);
    Set(field, sum);
    return sum;
  }

 private:
  GameStore* store_;
  std::string key_;
};

template <typename Field>
auto ReadSetting(GameStore& store, Setting<Field> setting) {
  return Record(store, setting.key).Get(setting.field);
}

template <typename Field>
void WriteSetting(GameStore& store, Setting<Field> setting, const auto& value) {
  Record(store, setting.key).Set(setting.field, value);
}

}  // namespace xinghe
