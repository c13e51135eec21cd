#include <iostream>
int main() {
  std::cerr << "gridlark-gen: not built yet\n";
  return 1;
}
