# The two commands of the README. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

# The main build is the one the package is made from: installed under /usr
# (so the engine library goes to the multiarch library folder) and built
# with Debian's hardening flags.
HARDENING := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags
BUILD_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_C_FLAGS="$$($(HARDENING) --get CFLAGS) $$($(HARDENING) --get CPPFLAGS)" \
  -DCMAKE_CXX_FLAGS="$$($(HARDENING) --get CXXFLAGS) $$($(HARDENING) --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$($(HARDENING) --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$$($(HARDENING) --get LDFLAGS)"

.PHONY: run test build bench setup package screenshots

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) $(BUILD_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/velumarc

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELUMARC_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory package
	bash scripts/check-package.sh velumarc_*.deb $(BUILD)/bin
	bash scripts/skipped-tests.sh $(BUILD) $(ASAN_BUILD)

bench: build
	$(BUILD)/bin/velumarc_bench
	$(BUILD)/bin/measure_inspect
	$(BUILD)/bin/velumarc_splitbench
	$(BUILD)/bin/velumarc_bookmarks_bench
	$(BUILD)/bin/velumarc_merge_bench
	$(BUILD)/bin/velumarc_peerbench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/measure_merge_adding
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/measure_page_pictures
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/measure_window_split

# The Debian package velumarc_<version>_<arch>.deb, in this folder.
package: build
	rm -f velumarc_*.deb $(BUILD)/velumarc_*.deb
	cd $(BUILD) && cpack -G DEB
	cp $(BUILD)/velumarc_*.deb .

# The README's pictures, taken from the real program in a virtual display.
screenshots: build
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" $(BUILD)/bin/screenshots docs
