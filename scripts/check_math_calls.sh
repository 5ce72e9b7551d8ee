#!/usr/bin/env bash
# Fails when code in src/ calls a <cmath> function directly: a float argument
# would pick its single-precision overload. The numeric module's double-only
# wrappers (sine, cosine, squareRoot, ...) are the one way in.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
pattern='(std::|[^A-Za-z0-9_.>:]|^)(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|sqrt|cbrt|pow|exp|exp2|expm1|log|log2|log10|log1p|hypot)f?[[:space:]]*\('
status=0
while read -r f; do
  # Comments may name the functions.
  if hits=$(sed -E 's://.*$::' "$f" | grep -nE "$pattern"); then
    echo "$hits" | sed "s|^|$f:|"
    status=1
  fi
done < <(find src -name '*.cpp' -o -name '*.h' | grep -v '^src/model/numeric\.h$' | sort)
if [ "$status" -ne 0 ]; then
  echo "call these through the wrappers of src/model/numeric.h"
  exit 1
fi
echo "every math call goes through the numeric module"
