# The two commands of the README's Quick start.
#   make run      builds the program and starts it in ./run, where the sample database is the folder "sample".
#   make test     builds everything with the sanitizers and runs every test.
# Both first run .ci/install-packages, which installs (with apt-get) the Debian packages the machine lacks.
# And:
#   make install  puts the program, its manual page and its bash completion under PREFIX (bin,
#                 share/man/man1, share/bash-completion/completions); installs no packages.
#   make package  a Debian package of the program, in build/ (cpack -G DEB).
#   make pictures the README's pictures of the sample, doc/fan.png and doc/pedigree.png.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test build bench install package pictures format check-format tidy clean

# The program alone, without the tests: what a packager builds.
build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build -j $(JOBS)

# The sample's files are copied only when they are missing or older than the build's, so that charts
# written into run/sample stay.
run:
	.ci/install-packages program
	$(MAKE) build
	mkdir -p run
	cp -ru build/sample run/
	cd run && ../build/gorven

package: build
	cd build && cpack -G DEB

# The sample's fan chart as the program draws a PNG, and the first chart of its pedigree, page 2 of the PDF
# (page 1 lists the charts), as pdftoppm (poppler-utils) renders it. A4, whatever the machine's paper.
pictures: build
	build/gorven fan build/sample --paper a4 -o doc/fan.png
	build/gorven pedigree build/sample --paper a4 -o build/pedigree.pdf
	pdftoppm -png -r 100 -f 2 -l 2 -singlefile build/pedigree.pdf doc/pedigree

test:
	.ci/install-packages
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DGORVEN_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install build --prefix $(PREFIX)

bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGORVEN_BENCH=ON
	cmake --build build-bench -j $(JOBS)

# The project's own C++ sources, as git knows them (new files included).
SOURCES = $(shell git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')

format:
	clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES) && echo "Formatting: no deviation"

# clang-tidy on the program, the tools and the benchmarks, their headers included, with the compile
# commands of a configured (not built) build of everything.
TIDY_SOURCES = $(filter src/%.cpp tools/%.cpp bench/%.cpp,$(filter-out tools/fuzz/%,$(SOURCES)))
tidy:
	cmake -S . -B build-tidy -DCMAKE_BUILD_TYPE=Release -DGORVEN_BENCH=ON > /dev/null
	echo $(TIDY_SOURCES) | xargs -n 1 -P $(JOBS) clang-tidy -p build-tidy --quiet --extra-arg=-Wno-unknown-warning-option --warnings-as-errors="*"

clean:
	rm -rf build build-test build-bench build-tidy build-fuzz run
