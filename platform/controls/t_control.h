#pragma once

#include <QRect>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class QWidget;
class TWinControl;

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// Owns the components created with it as their owner and destroys them with itself.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // Destroys one owned component before its owner goes.
  void FreeComponent(TComponent* component);
  // Destroys every owned component, the latest first.
  void DestroyComponents();
  size_t ComponentCount() const { return owned_.size(); }
  TComponent* Component(size_t index) const { return owned_[index]; }
  // The owned component of that name, or nullptr.
  TComponent* FindComponent(const std::string& name) const;

  std::string Name;

 private:
  TComponent* owner_;
  std::vector<TComponent*> owned_;
};

// A control: a place on its parent, visible and enabled states.
class TControl : public TComponent {
  friend class TWinControl;

 public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return bounds_.x(); }
  int Top() const { return bounds_.y(); }
  int Width() const { return bounds_.width(); }
  int Height() const { return bounds_.height(); }
  QRect BoundsRect() const { return bounds_; }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  // Requests a repaint of the control's area.
  virtual void Invalidate();

 protected:
  QRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TWinControl* parent_ = nullptr;
};

// A control without a window of its own: its parent paints it, in creation order, beneath the
// parent's windowed children.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  ~TGraphicControl() override;
  void SetParent(TWinControl* parent) override;
  virtual void Paint(QPainter& painter) = 0;

  // What a screen reader says of it where it has no text of its own (what a picture shows).
  std::string AccessibleName;

 protected:
  // Tells whoever listens (a screen reader's view) that its text or picture changed.
  void AnnounceChange();
};

// A control with a window: a Qt widget.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner) : TControl(owner) {}
  ~TWinControl() override;

  virtual QWidget* Widget() const = 0;
  // Where children's widgets go; the control's own widget unless it scrolls.
  virtual QWidget* ClientWidget() const { return Widget(); }
  void SetParent(TWinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void Invalidate() override;

  const std::vector<TGraphicControl*>& GraphicControls() const { return graphic_; }
  // What a screen reader calls the grid that cells painted here make, and its rows and columns
  // (each followed by its number from 1).
  struct GridNames {
    std::string grid, row, column;
  };
  GridNames GridNaming;
  void PaintGraphicControls(QPainter& painter, const QRect& area);
  virtual void ChildBoundsChanged() {}

 private:
  friend class TGraphicControl;
  friend class TControl;
  std::vector<TGraphicControl*> graphic_;
};
