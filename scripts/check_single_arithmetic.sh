#!/usr/bin/env bash
# Fails when code in src/ feeds the result of single-precision arithmetic
# into further arithmetic, a comparison or a double: `a - b` of two floats
# is rounded to single there, where the program's rule computes in double
# and rounds only what it stores (sng(a - b), or a float variable, is fine).
# Usage: check_single_arithmetic.sh BUILD_DIR (with compile_commands.json).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:?usage: $0 BUILD_DIR}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json"; exit 1; }
query="$(command -v clang-query || command -v clang-query-14 || true)"
[ -n "$query" ] || { echo "clang-query not found (Debian: clang-tools)"; exit 1; }

src_regex="^$(printf '%s' "$root/src/" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
matcher="$(mktemp)"
trap 'rm -f "$matcher"' EXIT
cat > "$matcher" <<QUERY
set output diag
let single binaryOperator(isExpansionInFileMatching("$src_regex"), hasType(asString("float")), hasAnyOperatorName("+", "-", "*", "/"))
let user anyOf(binaryOperator(hasAnyOperatorName("+", "-", "*", "/", "<", ">", "<=", ">=", "==", "!=", "+=", "-=", "*=", "/=")), unaryOperator(hasOperatorName("-")), conditionalOperator(), implicitCastExpr(hasType(asString("double")), unless(hasParent(callExpr(callee(functionDecl(hasName("sng"))))))))
let user2 anyOf(user, parenExpr(hasParent(expr(user))))
let user3 anyOf(user2, parenExpr(hasParent(expr(user2))))
match binaryOperator(single, hasParent(expr(user3)))
QUERY

# The sources of src/ this build compiles: a build without the screens has
# no commands for theirs, which Clang could then not read.
sources="$(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed -e 's/^"file": *"//' -e 's/"$//' |
           grep -E "$src_regex.*\.cpp$" | sort -u || true)"
[ -n "$sources" ] || { echo "$build/compile_commands.json names no source of $root/src"; exit 1; }

# Warnings are the compiler's business (and -Werror would stop the query).
jobs="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
out="$(xargs -P "$jobs" -n 4 "$query" -p "$build" --extra-arg=-w -f "$matcher" <<<"$sources" 2>&1)"
if grep -q "error:" <<<"$out"; then
  grep -A3 "error:" <<<"$out" | head -40
  echo "clang-query could not read every file"
  exit 1
fi
hits="$(grep -A1 'binds here' <<<"$out" | grep -v '^--$' | paste - - |
        sed -e 's/: note: "root" binds here//' -e "s|$root/||" | tr -s ' \t' ' ' | sort -u || true)"
if [ -n "$hits" ]; then
  echo "$hits"
  echo "single-precision arithmetic used unrounded: compute it in double (static_cast<double>)"
  exit 1
fi
echo "no single-precision arithmetic feeds further arithmetic"
