/*
 * Both methods reduce a vector by the row whose pivot is its highest set bit, noting in the recipe
 * which taken vectors went in; each XOR clears that bit, so the loops end.
 */
#include "sim/xor_basis.h"

#include <bit>

namespace zephyrin {

bool XorBasis::Add(uint32_t vector) {
  // Also keeps the shift below under 32, beyond which it is undefined.
  if (Full()) return false;
  Row row{vector, uint32_t{1} << size_};
  while (row.value != 0) {
    const int pivot = 31 - std::countl_zero(row.value);
    if (rows_[pivot].value == 0) {
      rows_[pivot] = row;
      ++size_;
      return true;
    }
    row.value ^= rows_[pivot].value;
    row.recipe ^= rows_[pivot].recipe;
  }
  return false;
}

std::optional<uint32_t> XorBasis::Express(uint32_t target) const {
  uint32_t recipe = 0;
  while (target != 0) {
    const int pivot = 31 - std::countl_zero(target);
    if (rows_[pivot].value == 0) return std::nullopt;
    target ^= rows_[pivot].value;
    recipe ^= rows_[pivot].recipe;
  }
  return recipe;
}

}  // namespace zephyrin
