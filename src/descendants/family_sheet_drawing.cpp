/*
 * Draws a family group sheet as a PDF form of ruled boxes. drawFamilySheet puts the couple and
 * their marriage on the first page, then gives each child one row and goes on to a new page when a
 * row does not fit. FormPages holds the position down the page, which each band, row and gap moves
 * on, so the order of calls is the order on paper. The helpers turn cards into Fields, and a row's
 * height follows from its longest field.
 */
#include "descendants/family_sheet_drawing.h"

#include <algorithm>
#include <vector>

#include "descendants/person_lines.h"
#include "pictures/cairo_canvas.h"
#include "pictures/chart_page.h"
#include "platform/base/number_to_text.h"

namespace gorven {
namespace {

constexpr double kTitleDepth = 34;
constexpr double kFieldHeight = 23;
constexpr double kSectionGap = 9;
constexpr double kLabelSize = 5.5;
constexpr double kValueSize = 8.5;
constexpr double kLinePitch = 10.5;
constexpr double kPadding = 2.5;
constexpr Rgb kLabelColour{0.35, 0.35, 0.35};
constexpr Rgb kLabelFill{0.93, 0.93, 0.9};

// A box of the form: its label in small letters at the top and its lines below.
struct Field {
  // The shares of one row should add up to 1, or the row ends short of the right margin or runs
  // past it.
  double share = 1;  // of the row's width
  std::string label;
  std::vector<std::string> lines;
};

// The fields drawn down a page, row by row, each row across the width between the margins.
class FormPages {
 public:
  FormPages(Canvas& canvas, const Paper& paper) : canvas_(canvas), paper_(paper) {}

  double width() const { return paper_.width - 2 * kChartMargin; }
  // y_ is the top of whatever is drawn next, so this asks whether a box of that height would end
  // above the bottom margin.
  bool fits(double height) const { return y_ + height <= paper_.height - kChartMargin; }

  void title(const std::string& text, const std::string& aside) {
    canvas_.text(text, Font{Font::kSans, 15, true}, Point{kChartMargin, kChartMargin + 14}, kBlack, 0,
                 width() - 90);
    const Font small{Font::kSans, 8};
    // The aside is measured first so that it can end exactly at the right margin.
    const double asideWidth = canvas_.measure(aside, small).width;
    canvas_.text(aside, small, Point{paper_.width - kChartMargin - asideWidth, kChartMargin + 14});
    // Sets the position afresh, so a title has to come first on every page; before it y_ is 0, at
    // the paper's edge, or still down the page before.
    y_ = kChartMargin + kTitleDepth;
  }

  void nextPage(const std::string& heading) {
    canvas_.nextPage();
    title(heading, "");
  }

  // A band across the page that names what follows: "HUSBAND".
  void section(const std::string& name) {
    canvas_.rectangle(Point{kChartMargin, y_}, width(), 11, Paint{kLabelFill, kOutline, 0.5});
    canvas_.text(name, Font{Font::kSans, 7, true}, Point{kChartMargin + kPadding, y_ + 8});
    y_ += 11;
  }

  // The height is the caller's to choose: the default has room for one line, and nothing here
  // makes the box grow with its lines.
  void row(const std::vector<Field>& fields, double height = kFieldHeight) {
    double x = kChartMargin;
    for (const Field& field : fields) {
      const double fieldWidth = field.share * width();
      canvas_.rectangle(Point{x, y_}, fieldWidth, height, Paint{std::nullopt, kOutline, 0.5});
      canvas_.text(field.label, Font{Font::kSans, kLabelSize},
                   Point{x + kPadding, y_ + kPadding + kLabelSize}, kLabelColour);
      // The first line stands 2.5 + 5.5 + 10.5 = 18.5 below the top of the box, under the label
      // and within the default height of 23; each further line is 10.5 lower.
      double baseline = y_ + kPadding + kLabelSize + kLinePitch;
      for (const std::string& line : field.lines) {
        canvas_.text(line, Font{Font::kSans, kValueSize}, Point{x + kPadding, baseline}, kBlack, 0,
                     fieldWidth - 2 * kPadding);
        baseline += kLinePitch;
      }
      x += fieldWidth;
    }
    y_ += height;
  }

  void gap() { y_ += kSectionGap; }

 private:
  // Canvas and paper are held by reference and must outlive the form.
  Canvas& canvas_;
  const Paper& paper_;
  double y_ = 0;
};

// An empty text gives no line at all, so the box is drawn with its label and left blank.
std::vector<std::string> lineOf(const std::string& text) {
  return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
}

void drawPartner(FormPages& form, const char* role, const std::optional<SheetPartner>& partner) {
  form.section(role);
  // A blank card stands in for a partner who is not known, so the same boxes are drawn and left
  // empty, as on a paper form. It must live as long as `person`, which may refer to it.
  const PersonCard none;
  const PersonCard& person = partner ? partner->person : none;
  form.row({{0.8, "Name", lineOf(partner ? fullName(person) : "")},
            {0.2, "RIN", lineOf(partner ? bareNumber(person.rin.value()) : "")}});
  form.row({{0.3, "Born", lineOf(person.born)}, {0.7, "Place", lineOf(person.bornPlace)}});
  form.row({{0.3, "Died", lineOf(person.died)}, {0.7, "Place", lineOf(person.diedPlace)}});
  const auto parent = [&](const std::optional<PersonCard>& card) {
    return lineOf(card ? nameRinAndYears(*card) : "");
  };
  form.row({{0.5, "Father", partner ? parent(partner->father) : std::vector<std::string>{}},
            {0.5, "Mother", partner ? parent(partner->mother) : std::vector<std::string>{}}});
  // This row has no empty version: it is drawn where there are other spouses to name, and takes no
  // room otherwise.
  if (!partner || partner->otherSpouses.empty()) return;
  std::string others;
  for (const PersonCard& other : partner->otherSpouses)
    others += (others.empty() ? "" : "; ") + nameAndRin(other);
  form.row({{1, "Other spouses", {others}}});
}

// A date on its line and the place under it, as far in as the date: the place is what runs long.
void addEvent(std::vector<std::string>& lines, const char* label, const std::string& date,
              const std::string& place) {
  if (date.empty() && place.empty()) return;
  // With both, the date follows the label and the place goes on a line of its own. With a place
  // alone the date adds nothing here, and the last step puts the place right after the label, as
  // in "b. Obermühlau".
  lines.push_back(label + date);
  if (!place.empty() && !date.empty()) lines.push_back("  " + place);
  if (date.empty()) lines.back() += place;
}

std::vector<Field> childFields(const SheetChild& child, size_t number) {
  std::vector<std::string> events;
  addEvent(events, "b. ", child.person.born, child.person.bornPlace);
  addEvent(events, "d. ", child.person.died, child.person.diedPlace);
  std::vector<std::string> spouses;
  for (const SheetChildMarriage& marriage : child.marriages) {
    // An unknown spouse still gets a line, so that the marriage lines under it are not read as
    // those of the spouse before.
    spouses.push_back(marriage.spouse ? nameAndRin(*marriage.spouse) : "spouse not known");
    addEvent(spouses, "m. ", marriage.marriage.date, marriage.marriage.place);
  }
  // The five shares, 0.04 + 0.04 + 0.2 + 0.36 + 0.36, fill the row. The two wide boxes hold the
  // texts that grow, with one group of lines for each event or marriage.
  return {{0.04, "", {std::to_string(number)}},
          {0.04, "Sex", lineOf(sexLetter(child.sex))},
          {0.2, "Name", {fullName(child.person), "RIN " + bareNumber(child.person.rin.value())}},
          {0.36, "Birth and death", events},
          {0.36, "Spouses and marriages", spouses}};
}

double rowHeight(const std::vector<Field>& fields) {
  // Starts at two because the name box holds two lines, the name and the RIN. Two lines give 5 +
  // 5.5 + 21 = 31.5; a child with five lines of marriages gets 5 + 5.5 + 52.5 = 63.
  size_t lines = 2;
  for (const Field& field : fields) lines = std::max(lines, field.lines.size());
  return kPadding * 2 + kLabelSize + static_cast<double>(lines) * kLinePitch;
}

}  // namespace

std::string drawFamilySheet(const FamilySheet& sheet, const Paper& paper) {
  // A PDF's pages are made as they are begun; the canvas is told how many there can be at most.
  const int mostPages = static_cast<int>(sheet.children.size()) + 1;
  const std::string title = "Family group sheet";
  CairoCanvas canvas(PictureFormat::kPdf, paper.width, paper.height, mostPages,
                     "GORVEN " + familySheetTitle(sheet));
  FormPages form(canvas, paper);
  form.title(title, sheet.marriages > 1 ? "Marriage " + std::to_string(sheet.marriageNumber) + " of " +
                                              std::to_string(sheet.marriages)
                                        : "");
  drawPartner(form, "HUSBAND", sheet.husband);
  form.gap();
  drawPartner(form, "WIFE", sheet.wife);
  form.gap();
  form.section("MARRIAGE");
  form.row({{0.3, "Date", lineOf(sheet.marriage.date)}, {0.7, "Place", lineOf(sheet.marriage.place)}});
  form.gap();
  form.section("CHILDREN");
  for (size_t i = 0; i < sheet.children.size(); ++i) {
    const std::vector<Field> fields = childFields(sheet.children[i], i + 1);
    // Tested before anything of the row is drawn, so that a child who does not fit goes over
    // whole. The new page repeats the band, as its rows would otherwise stand without a heading.
    if (!form.fits(rowHeight(fields))) {
      form.nextPage(title + ", continued");
      form.section("CHILDREN");
    }
    form.row(fields, rowHeight(fields));
  }
  // Comes last, once all rows are drawn, and its result is what the caller receives.
  return canvas.finish();
}

}  // namespace gorven
